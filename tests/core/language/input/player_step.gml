// Step event of obj_player: walking, jumping and ladders (GM8)
var onGround, moveDir;
onGround = !place_free(x, y + 1);

moveDir = keyboard_check(vk_right) - keyboard_check(vk_left);
hspeed = moveDir * 4;
if (moveDir != 0) image_xscale = moveDir;

// gravity only in the air
if (onGround) {
    gravity = 0;
    vspeed = 0;
    if keyboard_check_pressed(vk_up) then vspeed = -9
} else {
    gravity = 0.5;
    gravity_direction = 270;
}

if (vspeed > 12) vspeed = 12;

// ladders
if (place_meeting(x, y, obj_ladder)) {
    gravity = 0
    if (keyboard_check(vk_up)) y -= 2
    if (keyboard_check(vk_down)) y += 2
}

// fell out of the room
if (y > room_height + 32) {
    lives -= 1;
    x = xstart; y = ystart;
    sound_play(snd_hurt);
}
