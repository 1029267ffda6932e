// Precise pixel collisions for a platformer (end step)
if (!place_free(x + hspeed, y)) {
    if (hspeed > 0) move_contact_solid(0, hspeed) else move_contact_solid(180, -hspeed);
    hspeed = 0;
}
if (!place_free(x, y + vspeed)) {
    while (place_free(x, y + sign(vspeed))) {
        y += sign(vspeed);
    }
    vspeed = 0;
}
// slopes: step up one pixel at a time
var step;
step = 0;
do {
    step += 1;
} until (place_free(x, y - step) || step > 4);
if (step <= 4 && hspeed != 0) y -= step - 1;
