// obj_fire create: a particle system for the torch
ps = part_system_create();
part_system_depth(ps, -10);

pt_flame = part_type_create();
part_type_shape(pt_flame, pt_shape_flare);
part_type_size(pt_flame, 0.2, 0.5, -0.01, 0);
part_type_color3(pt_flame, c_yellow, c_orange, c_red);
part_type_alpha3(pt_flame, 1, 0.6, 0);
part_type_speed(pt_flame, 0.5, 1.5, 0, 0);
part_type_direction(pt_flame, 80, 100, 0, 5);
part_type_life(pt_flame, 20, 40);

em = part_emitter_create(ps);
part_emitter_region(ps, em, x - 4, x + 4, y - 2, y + 2, ps_shape_ellipse, ps_distr_gaussian);
part_emitter_stream(ps, em, pt_flame, 2);
