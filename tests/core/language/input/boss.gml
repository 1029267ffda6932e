// obj_boss step: attack patterns, changed every few seconds
timer += 1;
if (timer >= room_speed * 3) {
    timer = 0;
    pattern = (pattern + 1) mod 3;
}

var b, a;
switch (pattern) {
case 0: // ring of bullets
    if (timer mod 30 == 0) {
        for (a = 0; a < 360; a += 30) {
            b = instance_create(x, y, obj_boss_bullet);
            b.direction = a + timer;
            b.speed = 3;
        }
    }
    break;
case 1: // aimed shots
    if (timer mod 15 == 0 && instance_exists(obj_player)) {
        b = instance_create(x, y, obj_boss_bullet);
        b.direction = point_direction(x, y, obj_player.x, obj_player.y);
        b.speed = 5;
    }
    break;
case 2: // charge
    if (timer == 1) { target_x = obj_player.x; target_y = obj_player.y; }
    move_towards_point(target_x, target_y, 6);
    if (point_distance(x, y, target_x, target_y) < 8) speed = 0;
    break;
}
image_blend = make_color_rgb(255, 255 - hurt_flash * 20, 255 - hurt_flash * 20);
if (hurt_flash > 0) hurt_flash -= 1;
