// obj_menu: keyboard menu (step and draw in one script, called from both)
var count;
count = 4;
if (argument0 == 0) {
    if (keyboard_check_pressed(vk_down)) { selected += 1; sound_play(snd_click); }
    if (keyboard_check_pressed(vk_up)) { selected -= 1; sound_play(snd_click); }
    if (selected < 0) selected = count - 1;
    if (selected >= count) selected = 0;

    if (keyboard_check_pressed(vk_enter)) {
        switch (selected) {
            case 0: room_goto(rm_level1); break;
            case 1: room_goto(rm_options); break;
            case 2: show_message("Made with Game Maker 8"); break;
            case 3: game_end(); break;
        }
    }
    exit;
}

// drawing
draw_set_halign(fa_center);
var i, item;
item[0] = "Start"; item[1] = "Options"; item[2] = "About"; item[3] = "Quit";
for (i = 0; i < count; i += 1) {
    if (i == selected) draw_set_color(c_yellow) else draw_set_color(c_white);
    draw_text(room_width / 2, 200 + i * 32, item[i]);
}
draw_set_halign(fa_left);
