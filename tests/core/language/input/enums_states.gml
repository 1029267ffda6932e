/// Enums and a state machine, GameMaker: Studio 1.4
enum PlayerState {
    idle,
    walk,
    jump = 5,
    hurt,
}

enum Dir { right = 0, up = 90, left = 180, down = 270 }

var input_x = keyboard_check(ord("D")) - keyboard_check(ord("A"));
var jump_key = keyboard_check_pressed(vk_space);

switch (state)
{
    case PlayerState.idle:
        sprite_index = spr_player_idle;
        if (input_x != 0) state = PlayerState.walk;
        if (jump_key) { vspeed = -8; state = PlayerState.jump; }
        break;

    case PlayerState.walk:
        sprite_index = spr_player_run;
        x += input_x * 3;
        if (input_x == 0) state = PlayerState.idle;
        break;

    case PlayerState.jump:
        if (place_meeting(x, y + 1, obj_solid)) state = PlayerState.idle;
        break;

    case PlayerState.hurt:
        image_alpha = 0.5 + 0.5 * sin(current_time / 50);
        break;
}
facing = Dir.right;
