// obj_gameover: room start
if (score > highscore_value(10)) {
    name = get_string("You made the high score list! Your name:", "Player");
    highscore_add(name, score);
}
highscore_show(score);
draw_set_font(fnt_big);
message_background(bg_paper);
if (show_question("Play again?")) {
    score = 0; lives = 3; health = 100;
    room_goto(rm_level1);
} else {
    game_end();
}
