// scr_sum(...): adds any number of arguments (GM8)
var i, total;
total = 0;
for (i = 0; i < 16; i += 1) {
    if (is_real(argument[i])) total += argument[i];
}
return total;
