// The title block on the page description: its fields tile the block, each
// label and value stands in its own box at a readable size, a field without
// a value stays empty, and the longest entries the options take still fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page/page_style.h"
#include "page/type_widths.h"
#include "sheet/title_block.h"

namespace {

// The block's corner lies away from the page's own, so a text or box placed by field offsets
// alone, without adding the corner, would miss the boxes that box_of computes and fail the tests.
constexpr Rect AREA = {97.0, 162.0, TITLE_BLOCK_WIDTH, TITLE_BLOCK_HEIGHT};
// How far type reaches above and below its baseline, by its size: the
// accented capitals of Helvetica and DejaVu Sans and their descenders.
constexpr double ASCENT = 0.95;
constexpr double DESCENT = 0.24;
// The height of Helvetica's capitals by type size (CapHeight 718 of 1000 in
// its metrics); the SVG viewer's DejaVu Sans has higher ones.
constexpr double HELVETICA_CAP_HEIGHT = 0.718;

// A text's estimated bounding box on the page. The vertical axis runs downward, so top is the
// smaller number. The baseline itself is not kept, as the tests compare only the edges.
struct PlacedText {
    std::string text;
    double left, right, top, bottom;
    double size;
    bool label;
};

bool has_class(const PageElement& element, const char* name) {
    // Blanks are put round both the list and the name so that only a whole class name matches:
    // looking for "ab" in "abc d" searches " abc d " for " ab " and finds nothing.
    const std::string classes = " " + element.classes + " ";
    return classes.find(std::string(" ") + name + " ") != std::string::npos;
}

std::vector<PlacedText> texts_of(const Page& page) {
    std::vector<PlacedText> texts;
    for (const PageElement& e : page.elements) {
        if (e.shape != PageShape::TEXT) continue;
        // The box below is built rightward from the anchor point, so a centred or right-aligned
        // text would get a wrong left edge. This is an EXPECT because gtest's ASSERT macros need a
        // function returning void.
        EXPECT_EQ(e.anchor, PageAnchor::START) << e.text;
        EXPECT_GT(e.font_size, 0.0) << e.text << ": every text of the block has its size given";
        const double width = widest_text_width(has_class(e, CLASS_TITLE), e.font_size, e.text);
        const Paper at = e.points[0];
        // With a size of 4 and a baseline at 100, the box reaches from 100 - 0.95 * 4 = 96.2 down
        // to 100 + 0.24 * 4 = 100.96.
        texts.push_back({e.text, at.x, at.x + width, at.y - ASCENT * e.font_size, at.y + DESCENT * e.font_size,
                         e.font_size, has_class(e, CLASS_FIELD_LABEL)});
    }
    return texts;
}

// TITLE_FIELDS holds positions relative to the block's corner; adding AREA turns them into page
// positions that compare directly with a PlacedText.
Rect box_of(TitleFieldName name) {
    const TitleField& f = TITLE_FIELDS[name];
    return {AREA.x + f.x, AREA.y + f.y, f.width, f.height};
}

// The field whose box holds the text wholly, or TITLE_FIELD_COUNT.
TitleFieldName field_holding(const PlacedText& t) {
    // The enumerators serve as indices into TITLE_FIELDS, and the count doubles as the answer "in
    // no field".
    for (int f = 0; f < TITLE_FIELD_COUNT; ++f) {
        const Rect b = box_of(static_cast<TitleFieldName>(f));
        // All four sides must lie inside; touching an edge still counts. There is no tolerance, so
        // a text that sticks out slightly belongs to no field at all.
        if (t.left >= b.x && t.right <= b.x + b.width && t.top >= b.y && t.bottom <= b.y + b.height)
            return static_cast<TitleFieldName>(f);
    }
    return TITLE_FIELD_COUNT;
}

// The default number is sheet 1 of 2 at 1:100, for tests that don't look at the scale or the
// sheet.
Page block_of(const SheetTitle& title, const SheetNumber& number = {1, 2, 100}) {
    Page page{297.0, 210.0, {}, -1, {}};
    write_title_block(page, title, number, AREA);
    return page;
}

// The texts standing in one field, labels apart.
std::vector<std::string> values_in(const Page& page, TitleFieldName field) {
    // Values come in the order the block wrote them. One that leaves its box is missing here, so
    // comparing with the expected list checks the place as well as the wording.
    std::vector<std::string> values;
    for (const PlacedText& t : texts_of(page))
        if (!t.label && field_holding(t) == field) values.push_back(t.text);
    return values;
}

// The entries are left at their defaults, which makes this the block with nothing filled in by
// options.
SheetTitle plain_title() { return {"BEISPIEL", "22.12.2026", "TIRK Version 1.0 Dach (c) 1991 Hartl Software"}; }

TEST(TitleBlock, FieldsTileTheBlockWithoutOverlapping) {
    double area = 0.0;
    for (int a = 0; a < TITLE_FIELD_COUNT; ++a) {
        const TitleField& f = TITLE_FIELDS[a];
        EXPECT_GE(f.x, 0.0) << f.label;
        EXPECT_GE(f.y, 0.0) << f.label;
        // The small allowance absorbs rounding in the sum of position and width.
        EXPECT_LE(f.x + f.width, TITLE_BLOCK_WIDTH + 1e-9) << f.label;
        EXPECT_LE(f.y + f.height, TITLE_BLOCK_HEIGHT + 1e-9) << f.label;
        area += f.width * f.height;
        for (int b = a + 1; b < TITLE_FIELD_COUNT; ++b) {
            const TitleField& g = TITLE_FIELDS[b];
            // Two rectangles are apart when one ends before the other begins along at least one
            // axis; neighbours sharing an edge pass because of the <=.
            const bool apart = f.x + f.width <= g.x || g.x + g.width <= f.x || f.y + f.height <= g.y || g.y + g.height <= f.y;
            EXPECT_TRUE(apart) << f.label << " and " << g.label;
        }
    }
    // The fields lie inside the block and don't overlap, so their areas can add up to the block's
    // area only if nothing is left uncovered.
    EXPECT_DOUBLE_EQ(area, TITLE_BLOCK_WIDTH * TITLE_BLOCK_HEIGHT) << "no gap between the fields";
    EXPECT_LE(TITLE_BLOCK_WIDTH, 180.0);
}

TEST(TitleBlock, EveryFieldHasItsBoxAndItsLabelAboveTheValue) {
    const Page page = block_of(plain_title());
    int boxes = 0;
    for (const PageElement& e : page.elements) boxes += e.shape == PageShape::RECT && has_class(e, CLASS_FIELD);
    EXPECT_EQ(boxes, TITLE_FIELD_COUNT);
    const std::vector<PlacedText> texts = texts_of(page);
    for (int f = 0; f < TITLE_FIELD_COUNT; ++f) {
        // Points into texts, which must stay unchanged while the pointer is used. The ASSERT below
        // ends the test before a null pointer could be followed.
        const PlacedText* label = nullptr;
        for (const PlacedText& t : texts)
            if (t.label && t.text == TITLE_FIELDS[f].label) label = &t;
        ASSERT_NE(label, nullptr) << TITLE_FIELDS[f].label;
        EXPECT_EQ(field_holding(*label), f) << label->text;
        for (const PlacedText& t : texts)
            if (!t.label && field_holding(t) == f) {
                // Lower on the page means a larger number, so the value's top must not be less
                // than the label's bottom. Fields without a value pass unchecked.
                EXPECT_GE(t.top, label->bottom) << t.text << " under " << label->text;
            }
    }
}

TEST(TitleBlock, WithoutEntriesTheirFieldsStayEmptyToFillInByHand) {
    const Page page = block_of(plain_title());
    // The list itself must be empty: a text element with an empty string standing in the field
    // would give a list of one and fail.
    for (TitleFieldName empty : {FIELD_PROJECT, FIELD_CLIENT, FIELD_DRAWN_BY, FIELD_FIRM, FIELD_DRAWING_NUMBER, FIELD_REVISION})
        EXPECT_EQ(values_in(page, empty), std::vector<std::string>{}) << TITLE_FIELDS[empty].label;
    EXPECT_EQ(values_in(page, FIELD_DATE), std::vector<std::string>{"22.12.2026"}) << "the data file's date";
    EXPECT_EQ(values_in(page, FIELD_TITLE),
              (std::vector<std::string>{"Dachvolumen-Berechnung", "Datensatz: BEISPIEL · Datei vom 22.12.2026"}));
    EXPECT_EQ(values_in(page, FIELD_PROGRAM), std::vector<std::string>{"TIRK Version 1.0 Dach (c) 1991 Hartl Software"});
    SheetTitle undated = plain_title();
    undated.file_date = "";
    EXPECT_EQ(values_in(block_of(undated), FIELD_DATE), std::vector<std::string>{}) << "no date known: left empty";
}

TEST(TitleBlock, EntriesStandInTheirFields) {
    SheetTitle title = plain_title();
    // The entries are given by position: project, client, drawn by, date, firm, drawing number,
    // revision. Reordering the members of TitleEntries would put these values into the wrong
    // fields.
    title.entries = {"Neubau Wohnhaus Größe, Am Hang 3", "Familie Öztürk", "J. Weiß", "24.12.2026",
                     "Zimmerei Groß & Söhne GmbH", "2026-017-DA-01", "B – Gaube ergänzt"};
    const Page page = block_of(title);
    EXPECT_EQ(values_in(page, FIELD_FIRM), std::vector<std::string>{"Zimmerei Groß & Söhne GmbH"});
    EXPECT_EQ(values_in(page, FIELD_DRAWING_NUMBER), std::vector<std::string>{"2026-017-DA-01"});
    EXPECT_EQ(values_in(page, FIELD_REVISION), std::vector<std::string>{"B – Gaube ergänzt"});
    EXPECT_EQ(values_in(page, FIELD_PROJECT), std::vector<std::string>{"Neubau Wohnhaus Größe, Am Hang 3"});
    EXPECT_EQ(values_in(page, FIELD_CLIENT), std::vector<std::string>{"Familie Öztürk"});
    EXPECT_EQ(values_in(page, FIELD_DRAWN_BY), std::vector<std::string>{"J. Weiß"});
    EXPECT_EQ(values_in(page, FIELD_DATE), std::vector<std::string>{"24.12.2026"}) << "--datum before the file's date";
}

TEST(TitleBlock, ScaleAndSheetNumber) {
    // A number is given as sheet, count of sheets and scale denominator. A denominator of 0 stands
    // for no single scale to print and gives a dash, while 2500 is written without a thousands
    // separator.
    const struct {
        SheetNumber number;
        const char* scale;
        const char* sheet;
    } cases[] = {
        {{1, 2, 100}, "1:100", "1 von 2"},
        {{2, 2, 0}, "—", "2 von 2"},
        {{1, 1, 2500}, "1:2500", "1 von 1"},
    };
    for (const auto& c : cases) {
        const Page page = block_of(plain_title(), c.number);
        EXPECT_EQ(values_in(page, FIELD_SCALE), std::vector<std::string>{c.scale});
        EXPECT_EQ(values_in(page, FIELD_SHEET), std::vector<std::string>{c.sheet});
    }
}

// The longest entries of the widest letters the options take, and ordinary
// ones: every text inside its own box, none under the smallest type, the
// title in larger type than the values.
TEST(TitleBlock, EveryTextFitsItsBoxAtAReadableSize) {
    // The count is of letters, not bytes: three times "Ä" is six bytes in UTF-8, yet three letters
    // wide. The letter is passed as a string because it may take several bytes.
    const auto full = [](const char* letter, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += letter;
        return text;
    };
    const TitleEntries cases[] = {
        {},
        {"Neubau Einfamilienhaus mit Einliegerwohnung, Hauptstraße 12, 12345 Musterstadt", "Erbengemeinschaft Müller",
         "Dipl.-Ing. Jürgen Weiß", "24. Dezember 2026", "Ingenieurbüro für Holzbau Weißenfels & Partner mbB",
         "WE-2026-0417-DA-003", "C – 12.01.2027 Gaube Süd"},
        {full("W", PROJECT_TEXT_LIMIT), full("W", CLIENT_TEXT_LIMIT), full("W", DRAWN_BY_TEXT_LIMIT),
         full("W", DATE_TEXT_LIMIT), full("W", FIRM_TEXT_LIMIT), full("W", DRAWING_NUMBER_TEXT_LIMIT),
         full("W", REVISION_TEXT_LIMIT)},
        {full("M", PROJECT_TEXT_LIMIT), full("Ä", CLIENT_TEXT_LIMIT), full("@", DRAWN_BY_TEXT_LIMIT),
         full("m", DATE_TEXT_LIMIT), full("Ö", FIRM_TEXT_LIMIT), full("M", DRAWING_NUMBER_TEXT_LIMIT),
         full("@", REVISION_TEXT_LIMIT)},
        {full("t", PROJECT_TEXT_LIMIT), full("€", CLIENT_TEXT_LIMIT), full("–", DRAWN_BY_TEXT_LIMIT),
         full("ß", DATE_TEXT_LIMIT), full("t", FIRM_TEXT_LIMIT), full("€", DRAWING_NUMBER_TEXT_LIMIT),
         full("–", REVISION_TEXT_LIMIT)},
    };
    for (const TitleEntries& entries : cases) {
        SheetTitle title = plain_title();
        title.entries = entries;
        const std::vector<PlacedText> texts = texts_of(block_of(title));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const PlacedText& t = texts[i];
            EXPECT_NE(field_holding(t), TITLE_FIELD_COUNT) << t.text << " leaves its box";
            // The limit works out at a type size of about 2.51, since 1.8 / 0.718 = 2.507.
            EXPECT_GE(t.size * HELVETICA_CAP_HEIGHT, 1.8) << t.text << ": capitals 1.8 mm high at least";
            if (t.text == "Dachvolumen-Berechnung") {
                EXPECT_GT(t.size, FIELD_VALUE_SIZE);
            }
            // Starting at i + 1 compares a pair once and keeps a text from being compared with
            // itself.
            for (std::size_t k = i + 1; k < texts.size(); ++k) {
                const PlacedText& u = texts[k];
                const bool apart = t.right <= u.left || u.right <= t.left || t.bottom <= u.top || u.bottom <= t.top;
                EXPECT_TRUE(apart) << t.text << " and " << u.text;
            }
        }
        // Besides the labels, six texts appear even without entries: two lines of title, the date
        // taken from the file, the program, the scale and the sheet number. Filled entries only
        // add to that, hence "at least".
        EXPECT_GE(texts.size(), static_cast<std::size_t>(TITLE_FIELD_COUNT) + 6) << entries.project;
    }
}

TEST(TitleBlock, AnEntryWithSignsWiderThanLettersMayNotFit) {
    std::string permille, letters;
    // Both strings get the same number of signs, so the different answers below come from width
    // alone. Keeping to the letter limit is therefore not enough for an entry to fit; entry_fits
    // has to be asked for the field concerned.
    for (int i = 0; i < DRAWN_BY_TEXT_LIMIT; ++i) permille += "‰", letters += "W";
    EXPECT_TRUE(entry_fits(FIELD_DRAWN_BY, letters));
    EXPECT_FALSE(entry_fits(FIELD_DRAWN_BY, permille));
    EXPECT_TRUE(entry_fits(FIELD_PROJECT, permille)) << "the wider box takes it";
}

}  // namespace
