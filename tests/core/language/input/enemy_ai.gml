// obj_enemy step: a small state machine
// states: 0 idle, 1 patrol, 2 chase, 3 attack, 4 dead
switch (state) {
    case 0:
        speed = 0;
        idle_timer -= 1;
        if (idle_timer <= 0) {
            state = 1;
            direction = choose(0, 180);
        }
        break;
    case 1:
        speed = 2;
        if (!place_free(x + hspeed * 8, y)) direction += 180;
        if (distance_to_object(obj_player) < 150) state = 2;
        break;
    case 2:
        if (instance_exists(obj_player)) {
            move_towards_point(obj_player.x, obj_player.y, 3);
            if (point_distance(x, y, obj_player.x, obj_player.y) < 24) {
                state = 3;
                alarm[0] = room_speed / 2;
            }
        } else state = 0;
        break;
    case 3:
        speed = 0;
        break;
    case 4:
    default:
        image_alpha -= 0.05;
        if (image_alpha <= 0) instance_destroy();
        break;
}

if (hp <= 0 && state != 4) {
    state = 4;
    score += 100;
    effect_create_above(ef_explosion, x, y, 1, c_orange);
}
