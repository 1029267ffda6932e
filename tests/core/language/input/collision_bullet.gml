// Collision event of obj_bullet with obj_enemy
with (other) {
    hp -= other.damage;
    if (hp <= 0) {
        instance_create(x, y, obj_explosion);
        instance_destroy();
    }
}
instance_destroy();
sound_play(snd_hit);
