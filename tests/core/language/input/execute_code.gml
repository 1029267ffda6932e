// Console: runs a line the player typed (GM8)
if (keyboard_check_pressed(vk_enter)) {
    history[history_count] = keyboard_string;
    history_count += 1;
    execute_string(keyboard_string);
    execute_string("return argument0 + argument1;", 2, 3);
    keyboard_string = "";
}
draw_text(4, room_height - 20, "> " + keyboard_string + "_");
