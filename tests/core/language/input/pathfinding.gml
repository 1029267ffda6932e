// obj_zombie create: walk to the player around walls (GM8 Pro)
grid = mp_grid_create(0, 0, room_width div 32, room_height div 32, 32, 32);
mp_grid_add_instances(grid, obj_wall, false);
mypath = path_add();
if (mp_grid_path(grid, mypath, x, y, obj_player.x, obj_player.y, true)) {
    path_start(mypath, 2, 0, true);
}
alarm[1] = room_speed;
