/// scr_inventory_add(item, count)
// Adds items to the player's inventory (GM:Studio 1.4)
var item = argument0, count = argument1;
var inv = global.inventory;

if (!ds_map_exists(inv, item)) {
    inv[? item] = 0;
    ds_list_add(global.inventory_order, item);
}
inv[? item] += count;

// keep at most 99 of a kind
if (inv[? item] > 99) inv[? item] = 99;

// the quick bar shows the first five kinds
var bar = global.quickbar;
var n = min(ds_list_size(global.inventory_order), 5);
for (var i = 0; i < n; i++) {
    bar[@ i] = global.inventory_order[| i];
}

// the crafting grid
var grid = global.craft_grid;
if (grid[# 0, 0] == item) grid[# 0, 1] += count;

return inv[? item];
