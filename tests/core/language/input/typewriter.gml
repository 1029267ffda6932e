// obj_textbox step: writes the message one letter at a time
if (shown < string_length(message)) {
    shown += text_speed;
    if (floor(shown) mod 3 == 0) sound_play(snd_blip);
}

// skip or close with space
if (keyboard_check_pressed(vk_space)) {
    if (shown < string_length(message)) {
        shown = string_length(message)
    } else {
        instance_destroy()
    }
}

visible_text = string_copy(message, 1, floor(shown));
// lines are broken at "#", as draw_text does
lines = string_count("#", visible_text) + 1;
url = "http://example.com/help"; // a string with two slashes in it
note = "a /* is not a comment inside a string */";
