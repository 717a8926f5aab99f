// How the presenter shows the colours of a grid cell with what the terminal
// has: 16 colours, 8 colours with bold for the bright ones, or none at all
// (also when the environment variable NO_COLOR is set and not empty).
#pragma once

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "platform/text_screen.h"

// Sets up the colour pairs for the colour mode the terminal allows and
// clears the curses screen to the grid's light grey on black.
void set_up_colours();

// Text in its own background colour cannot be seen: such a cell is drawn as
// the background's usual blank.
Cell visible_form(const Cell& cell);

// The attributes that show a cell on a terminal without colours, or when
// the user asked for none (NO_COLOR).
attr_t monochrome_attributes(const Cell& cell);

// Whether the terminal shows the grid without colours.
bool without_colours();

// The attributes of a whole row without colours. A cell's own are those of
// monochrome_attributes, but blanks of colours declared REVERSED_TEXT (the
// blanked message line around a message, the rest of a question's field)
// stay in normal video unless such text stands on both sides of them, as
// between the words of a question: so only what is set apart shows
// reversed, and the message line around an ordinary message stays plain.
void monochrome_row_attributes(const Cell (&row)[SCREEN_COLUMNS], attr_t (&attrs)[SCREEN_COLUMNS]);

// The curses attributes and colour pair that show a cell's colours with
// colours; without them the attributes come from monochrome_row_attributes.
void cell_attributes(const Cell& cell, attr_t* attrs, short* pair);
