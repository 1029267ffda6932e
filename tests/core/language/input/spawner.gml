// Alarm 0 of obj_spawner: a wave of enemies
var side, xx, yy, e;
repeat (3 + wave * 2) {
    side = irandom(3);
    switch (side) {
        case 0: xx = -32; yy = random(room_height); break;
        case 1: xx = room_width + 32; yy = random(room_height); break;
        case 2: xx = random(room_width); yy = -32; break;
        default: xx = random(room_width); yy = room_height + 32;
    }
    e = instance_create(xx, yy, obj_enemy);
    e.hp = 3 + wave;
    e.speed = 1 + random(wave / 2);
    with (e) direction = point_direction(x, y, room_width / 2, room_height / 2);
}
wave += 1;
alarm[0] = room_speed * 10;
