// Draw event: a light map on a surface (GM8 Pro / Studio)
if (!surface_exists(light_surf)) {
    light_surf = surface_create(room_width, room_height);
}
surface_set_target(light_surf);
draw_clear_alpha(c_black, 0.8);
draw_set_blend_mode(bm_subtract);
with (obj_torch) {
    draw_sprite_ext(spr_light, 0, x, y, scale, scale, 0, c_white, 1);
}
draw_set_blend_mode(bm_normal);
surface_reset_target();
draw_surface(light_surf, 0, 0);
