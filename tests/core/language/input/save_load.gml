// scr_save_game: writes the game to a text file
var file;
file = file_text_open_write(working_directory + "\save.txt");
file_text_write_real(file, room);
file_text_writeln(file);
file_text_write_real(file, score);
file_text_writeln(file);
file_text_write_string(file, global.player_name);
file_text_close(file);

// old GM 5 style file functions, kept for the level editor
file_open_write('levels.dat');
file_write_real(level_count);
file_writeln();
file_close();
show_message("Game saved.");
