{
  // Game Maker 5 style: begin/end, then, <> and the word operators
  if score <> 0 and not (lives < 1) then
  begin
    show_message('Well done! Your score is ' + string(score));
    score := 0
  end
  else
  begin
    if lives = 0 or health = 0 then room_goto(rm_gameover)
  end;
  i := 10
  repeat (3) begin i := i + 1 end
  while i > 0 i -= 1
}
