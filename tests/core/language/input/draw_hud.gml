/* Draw event of obj_controller
   Draws the score, the lives and the health bar.
   Written for GM 6, still works in 8 */
draw_set_color(c_white);
draw_set_font(fnt_hud);
draw_text(8, 8, "Score: " + string(score));
draw_text(8, 24, 'Lives: ' + string(lives));

// hearts for the lives
var i;
for (i = 0; i < lives; i += 1) {
    draw_sprite(spr_heart, 0, view_xview[0] + 8 + i * 20, view_yview[0] + 40);
}

// health bar, green to red
draw_healthbar(8, 64, 108, 72, health, c_black, c_red, c_lime, 0, true, true);
if (health < 25) {
    draw_set_color(c_red);
    draw_text(112, 62, "LOW!");
}

// the time, as mm:ss
var minutes, seconds, t;
minutes = floor(global.time / 60);
seconds = global.time mod 60;
if (seconds < 10) t = "0" + string(seconds) else t = string(seconds);
draw_text(view_wview[0] - 64, 8, string(minutes) + ":" + t);
draw_set_color(c_black)
