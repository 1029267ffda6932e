// Tile flags kept in one number
var flags;
flags = 0;
flags |= 1;            // solid
flags |= 1 << 2;       // water
if (flags & 4) in_water = true;
flags &= ~1;           // no longer solid
flags ^= $10;
is_odd = (value & 1) == 1;
half = value div 2;
rest = value mod 2;
same = (a ^^ b) == false;
packed = (r << 16) | (g << 8) | b;
r = (packed >> 16) & 255;
