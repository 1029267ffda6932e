// Several statements on one line, as the palette and quick edits leave them
x = 10 y = 20
hspeed = 0; vspeed = 0; speed = 0
if (x < 0) x = 0 if (x > room_width) x = room_width
a = 1; b = 2; c = a + b; d = c * 2
image_speed = .5 image_index = 0
color = $FF00FF; other_color = $00ff00
counter += 1 if counter >= 10 { counter = 0 event_user(0) }
