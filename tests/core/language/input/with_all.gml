// obj_bomb: explode and hurt everything near
with (all) {
    if (object_index != obj_bomb && distance_to_point(other.x, other.y) < 64) {
        if (variable_local_exists("hp")) hp -= 5;
    }
}
with (obj_enemy) {
    if (distance_to_object(other) < 96) {
        direction = point_direction(other.x, other.y, x, y);
        speed = 8;
        friction = 0.3;
    }
}
with (self) instance_destroy();
with (noone) show_message("never shown");
