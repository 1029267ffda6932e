#define scr_approach
// scr_approach(value, target, amount): moves value towards target
if (argument0 < argument1)
    return min(argument0 + argument2, argument1);
else
    return max(argument0 - argument2, argument1);

#define scr_wave
// scr_wave(from, to, duration, offset)
var a4;
a4 = (argument1 - argument0) * 0.5;
return argument0 + a4 + sin((((current_time * 0.001) + argument2 * argument3) / argument2) * (pi*2)) * a4;

#define scr_draw_text_outline
// scr_draw_text_outline(x, y, text, colour, outline colour)
var xx, yy, txt;
xx = argument0; yy = argument1; txt = argument2;
draw_set_color(argument4);
draw_text(xx + 1, yy, txt); draw_text(xx - 1, yy, txt);
draw_text(xx, yy + 1, txt); draw_text(xx, yy - 1, txt);
draw_set_color(argument3);
draw_text(xx, yy, txt);
