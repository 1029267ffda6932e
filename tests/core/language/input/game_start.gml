// obj_game, create event: runs once when the game starts
globalvar difficulty, music_on;
difficulty = 1;
music_on = true;

global.time = 0;
global.inventory = ds_map_create();
global.inventory_order = ds_list_create();
global.craft_grid = ds_grid_create(3, 3);
global.quickbar[4] = 0;

randomize();
room_speed = 60;

// load the settings, if there are any
if (file_exists("settings.ini")) {
    ini_open("settings.ini");
    difficulty = ini_read_real("game", "difficulty", 1);
    music_on = ini_read_real("sound", "music", 1);
    ini_close();
}

if (music_on) sound_loop(snd_music);
