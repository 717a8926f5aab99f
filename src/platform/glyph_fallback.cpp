#include "platform/glyph_fallback.h"

namespace {

// Code page 437 from byte 128 on; '+' stands for every corner and crossing.
constexpr char PLAIN_HIGH_HALF[129] =
    "CueaaaaceeeiiiAA"   // 128 to 143: Ç ü é â ä à å ç ê ë è ï î ì Ä Å
    "EaAooouuyOUcLYPf"   // 144 to 159: É æ Æ ô ö ò û ù ÿ Ö Ü ¢ £ ¥ ₧ ƒ
    "aiounNao?--?" "?!<>"   // 160 to 175: á í ó ú ñ Ñ ª º ¿ ⌐ ¬ ½ ¼ ¡ « »
    "###|++++++|+++++"   // 176 to 191: shades, lines and corners
    "++++-++++++++=++"   // 192 to 207
    "+++++++++++#####"   // 208 to 223: corners, full and half blocks
    "asGpSsutFOOd8fen"   // 224 to 239: α ß Γ π Σ σ µ τ Φ Θ Ω δ ∞ φ ε ∩
    "=+><()/~o..vn2# ";  // 240 to 255: ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈ ° ∙ · √ ⁿ ² ■ nbsp

}  // namespace

char cp437_line_drawing_letter(unsigned char byte) {
    switch (byte) {
        case 179: case 186: return 'x';                      // │ ║
        case 196: case 205: return 'q';                      // ─ ═
        case 218: case 201: case 213: case 214: return 'l';  // ┌ ╔ ╒ ╓
        case 191: case 187: case 184: case 183: return 'k';  // ┐ ╗ ╕ ╖
        case 192: case 200: case 212: case 211: return 'm';  // └ ╚ ╘ ╙
        case 217: case 188: case 190: case 189: return 'j';  // ┘ ╝ ╛ ╜
        case 195: case 204: case 198: case 199: return 't';  // ├ ╠ ╞ ╟
        case 180: case 185: case 181: case 182: return 'u';  // ┤ ╣ ╡ ╢
        case 194: case 203: case 209: case 210: return 'w';  // ┬ ╦ ╤ ╥
        case 193: case 202: case 207: case 208: return 'v';  // ┴ ╩ ╧ ╨
        case 197: case 206: case 216: case 215: return 'n';  // ┼ ╬ ╪ ╫
        case 176: case 177: case 178: return 'a';            // ░ ▒ ▓
        case 219: return '0';                                // █
        case 248: return 'f';                                // °
        case 241: return 'g';                                // ±
        case 243: return 'y';                                // ≤
        case 242: return 'z';                                // ≥
        case 227: return '{';                                // π
        case 156: return '}';                                // £
        case 4: return '`';                                  // ♦
        default: return 0;
    }
}

char cp437_plain_form(unsigned char byte) {
    if (byte >= 128) return PLAIN_HIGH_HALF[byte - 128];
    if (byte >= 32 && byte < 127) return static_cast<char>(byte);
    switch (byte) {
        case 0: return ' ';
        case 16: case 26: return '>';  // ► →
        case 17: case 27: return '<';  // ◄ ←
        case 24: case 30: return '^';  // ↑ ▲
        case 25: case 31: return 'v';  // ↓ ▼
        case 127: return '^';          // ⌂
        default: return '*';           // the other symbols of the control range
    }
}
