// obj_door: collision with obj_player
/*
if (other.has_key) {
    room_goto_next();
}
*/
//if (keyboard_check(ord('E'))) room_goto_next();
if (global.keys > 0) { // the player has a key
    global.keys -= 1; /* use it up */
    sound_play(snd_door_open);
    // instance_destroy();
    open = true;
}
/* old version:
   with (obj_player) { x = xstart; y = ystart; } */
