/* The floor of the start-up benchmark: a plain ncursesw program that paints a
 * screen like TIRK's first one (title, framed panel of fields, a menu of
 * eight items with one highlighted, a message line) in the same colour pairs,
 * refreshes once and waits for a key. Whatever TIRK needs beyond this is its
 * own cost.
 *
 *     floor_screen        (quits on any key)
 */
#define _XOPEN_SOURCE_EXTENDED 1
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <locale.h>

enum { ROWS = 25, PANEL_LEFT = 0, PANEL_TOP = 2, PANEL_WIDTH = 54, PANEL_HEIGHT = 21, MENU_LEFT = 56, MENU_TOP = 2 };

/* Light grey on black (the background's pair) for the panel, black on cyan for the title and the
 * menu, bright white on red for the highlighted item; as many pairs are set
 * up as TIRK's sixteen-colour mode has (every text colour on every
 * background, 120, and the background's own). */
enum { CYAN_PAIR = 1, HIGHLIGHT_PAIR = 2, RED_ON_CYAN_PAIR = 3, BACKGROUND_PAIR = 121 };

static const wchar_t* const PANEL_LINES[] = {
    L"  ECKPUNKT:  1",
    L"  X:    0.00 m      Y:    0.00 m      Z:    0.00 m",
    L"  ============      ============      ============",
    L"",
    L"  DACH-EBENE:   1",
    L"  ________________________________________________",
    L"",
    L"  DACH-GRUNDFL\u00C4CHE: Nummer: ___",
    L"  DACH-GRUNDFL\u00C4CHE: H\u00D6HE Z: ____.__ m",
    L"  ADDIERE ZUR DACH-H\u00D6HE: Z: ____.__ m",
    L"",
    L"  DACH-EBENE: Nummer: ___   FL\u00C4CHE: _______.__ m2",
    L"",
    L"",
    L"",
    L"",
    L"  DACH-VOLUMEN  +  RAUM-VOLUMEN  =  GESAMT-VOLUMEN",
    L"  _______.__ m3    _______.__ m3    ________.__ m3",
    L"",
};

static const wchar_t* const MENU_ITEMS[] = {
    L" ECKPUNKT            F1 ", L" DACHEBENE           F2 ", L" H\u00D6HE / FL\u00C4CHE       F3 ",
    L" VOLUMEN             F4 ", L" LISTE DATEN ...     F5 ", L" LADEN / SPEICHERN   F6 ",
    L" HILFE / INFORMATION F7 ", L" ENDE          <ESC> F8 ",
};

static void set_up_pairs(void) {
    start_color();
    use_default_colors();
    for (short bg = 0; bg < 8; ++bg)
        for (short fg = 0; fg < 16; ++fg)
            if (fg != bg) init_pair((short)(1 + bg * 15 + (fg < bg ? fg : fg - 1)), fg, bg);
    /* The pairs the screen uses, at their own numbers. */
    init_pair(CYAN_PAIR, COLOR_BLACK, COLOR_CYAN);
    init_pair(HIGHLIGHT_PAIR, COLOR_WHITE + 8, COLOR_RED);
    init_pair(RED_ON_CYAN_PAIR, COLOR_RED, COLOR_CYAN);
    init_pair(BACKGROUND_PAIR, COLOR_WHITE, COLOR_BLACK);
    bkgdset(' ' | COLOR_PAIR(BACKGROUND_PAIR));
    erase();
}

static void paint_frame(void) {
    attrset(COLOR_PAIR(BACKGROUND_PAIR));
    mvaddwstr(PANEL_TOP, PANEL_LEFT, L"\u250C");
    for (int c = 1; c < PANEL_WIDTH - 1; ++c) addwstr(L"\u2500");
    addwstr(L"\u2510");
    for (int r = 1; r < PANEL_HEIGHT - 1; ++r) {
        mvaddwstr(PANEL_TOP + r, PANEL_LEFT, L"\u2502");
        addwstr(PANEL_LINES[r - 1]);
        mvaddwstr(PANEL_TOP + r, PANEL_LEFT + PANEL_WIDTH - 1, L"\u2502");
    }
    mvaddwstr(PANEL_TOP + PANEL_HEIGHT - 1, PANEL_LEFT, L"\u2514");
    for (int c = 1; c < PANEL_WIDTH - 1; ++c) addwstr(L"\u2500");
    addwstr(L"\u2518");
}

static void paint_screen(void) {
    attrset(COLOR_PAIR(CYAN_PAIR));
    mvaddwstr(0, 0, L"                D A C H V O L U M E N  -  B E R E C H N U N G");
    for (int c = getcurx(stdscr); c < COLS; ++c) addch(' ');
    paint_frame();
    for (int i = 0; i < 8; ++i) {
        attrset(COLOR_PAIR(i == 0 ? HIGHLIGHT_PAIR : CYAN_PAIR));
        mvaddwstr(MENU_TOP + i, MENU_LEFT, MENU_ITEMS[i]);
    }
    /* The message line last, as TIRK writes its banner last. */
    attrset(COLOR_PAIR(RED_ON_CYAN_PAIR));
    mvaddwstr(ROWS - 1, 0, L"  ");
    attrset(COLOR_PAIR(CYAN_PAIR));
    addwstr(L"TIRK Version 1.0 Dach                               (c) 1991 Hartl Software");
    for (int c = getcurx(stdscr); c < COLS - 1; ++c) addch(' ');
}

int main(void) {
    setlocale(LC_CTYPE, "");
    initscr();
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    set_up_pairs();
    curs_set(0);
    paint_screen();
    refresh();
    getch();
    endwin();
    return 0;
}
