// Smooth camera (end step of obj_camera)
var tx, ty;
tx = obj_player.x - view_wview[0] / 2;
ty = obj_player.y - view_hview[0] / 2;
view_xview[0] += (tx - view_xview[0]) * 0.1;
view_yview[0] += (ty - view_yview[0]) * 0.1;
view_xview[0] = max(0, min(view_xview[0], room_width - view_wview[0]));
view_yview[0] = max(0, min(view_yview[0], room_height - view_hview[0]));
// screen shake
if (shake > 0) {
    view_xview[0] += random_range(-shake, shake);
    view_yview[0] += random_range(-shake, shake);
    shake -= 0.5;
}
