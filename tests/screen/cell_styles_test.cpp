// The cells styles' colours as a player with low vision or a colour deficiency sees them: WCAG
// contrast of every pair of colours that carries meaning, and how far apart the colour-blind
// safe style's colours stay for protanopes and deuteranopes. The colours are read from the
// tables the cells, the keypad and the board draw with.
#include "screen/cell_controller.h"
#include "screen/keypad_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

// ---- Colour science ---------------------------------------------------------------------------

struct Lab {
    double l, a, b;
};

using Matrix = std::array<std::array<double, 3>, 3>;

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double Encoded(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

// WCAG 2 relative luminance and contrast ratio.
double Luminance(const Color& c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double Contrast(const Color& x, const Color& y) {
    const double lx = Luminance(x);
    const double ly = Luminance(y);
    return (std::max(lx, ly) + 0.05) / (std::min(lx, ly) + 0.05);
}

// Machado, Oliveira and Fernandes (2009), severity 1, applied to linear RGB.
constexpr Matrix PROTANOPIA = {{{0.152286, 1.052583, -0.204868},
                                {0.114503, 0.786281, 0.099216},
                                {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix DEUTERANOPIA = {{{0.367322, 0.860646, -0.227968},
                                  {0.280085, 0.672501, 0.047413},
                                  {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix NORMAL_VISION = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

Color Simulate(const Color& c, const Matrix& m) {
    const std::array<double, 3> lin = {Linear(c.r), Linear(c.g), Linear(c.b)};
    std::array<float, 3> out{};
    for (int i = 0; i < 3; ++i) {
        out[i] = static_cast<float>(Encoded(m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2]));
    }
    return {out[0], out[1], out[2], 1.0f};
}

// CIE L*a*b* of an sRGB colour (D65 white).
Lab ToLab(const Color& c) {
    const double r = Linear(c.r);
    const double g = Linear(c.g);
    const double b = Linear(c.b);
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }
double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// CIEDE2000 colour difference (Sharma, Wu and Dalal 2005).
double DeltaE2000(const Lab& p, const Lab& q) {
    const double c1 = std::hypot(p.a, p.b);
    const double c2 = std::hypot(q.a, q.b);
    const double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * p.a;
    const double a2 = (1.0 + g) * q.a;
    const double c1p = std::hypot(a1, p.b);
    const double c2p = std::hypot(a2, q.b);
    const auto hue = [](double b, double a) {
        if (a == 0.0 && b == 0.0) return 0.0;
        const double h = Degrees(std::atan2(b, a));
        return h < 0.0 ? h + 360.0 : h;
    };
    const double h1 = hue(p.b, a1);
    const double h2 = hue(q.b, a2);
    const bool grey = c1p * c2p == 0.0;

    double dh = h2 - h1;
    if (grey) {
        dh = 0.0;
    } else if (dh > 180.0) {
        dh -= 360.0;
    } else if (dh < -180.0) {
        dh += 360.0;
    }
    const double dL = q.l - p.l;
    const double dC = c2p - c1p;
    const double dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2.0));

    const double lMean = (p.l + q.l) / 2.0;
    const double cMeanP = (c1p + c2p) / 2.0;
    double hMean = h1 + h2;
    if (!grey) {
        if (std::abs(h1 - h2) <= 180.0) {
            hMean = (h1 + h2) / 2.0;
        } else {
            hMean = h1 + h2 < 360.0 ? (h1 + h2 + 360.0) / 2.0 : (h1 + h2 - 360.0) / 2.0;
        }
    }
    const double t = 1.0 - 0.17 * std::cos(Radians(hMean - 30.0)) + 0.24 * std::cos(Radians(2.0 * hMean)) +
                     0.32 * std::cos(Radians(3.0 * hMean + 6.0)) - 0.20 * std::cos(Radians(4.0 * hMean - 63.0));
    const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
    const double cMeanP7 = std::pow(cMeanP, 7.0);
    const double rc = 2.0 * std::sqrt(cMeanP7 / (cMeanP7 + std::pow(25.0, 7.0)));
    const double sl = 1.0 + 0.015 * std::pow(lMean - 50.0, 2.0) / std::sqrt(20.0 + std::pow(lMean - 50.0, 2.0));
    const double sc = 1.0 + 0.045 * cMeanP;
    const double sh = 1.0 + 0.015 * cMeanP * t;
    const double rt = -std::sin(Radians(2.0 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2.0) + std::pow(dC / sc, 2.0) + std::pow(dH / sh, 2.0) +
                     rt * (dC / sc) * (dH / sh));
}

double DeltaE(const Color& x, const Color& y, const Matrix& vision) {
    return DeltaE2000(ToLab(Simulate(x, vision)), ToLab(Simulate(y, vision)));
}

constexpr Color Rgb(double r, double g, double b) {
    return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1.0f};
}

TEST(ColourScience, FormulasGiveThePublishedFigures) {
    EXPECT_NEAR(Contrast(Rgb(0, 0, 0), Rgb(1, 1, 1)), 21.0, 1e-9);
    // WCAG's well-known grey pair: #777 just misses 4.5:1 on white, #767676 just reaches it.
    EXPECT_NEAR(Contrast(Rgb(0x77 / 255.0, 0x77 / 255.0, 0x77 / 255.0), Rgb(1, 1, 1)), 4.48, 0.005);
    EXPECT_NEAR(Contrast(Rgb(0x76 / 255.0, 0x76 / 255.0, 0x76 / 255.0), Rgb(1, 1, 1)), 4.54, 0.005);
    // Pairs 1, 7 and 17 of Sharma, Wu and Dalal's CIEDE2000 test data.
    EXPECT_NEAR(DeltaE2000({50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}), 2.0425, 5e-5);
    EXPECT_NEAR(DeltaE2000({50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}), 2.3669, 5e-5);
    EXPECT_NEAR(DeltaE2000({50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}), 27.1492, 5e-5);
    const Lab white = ToLab(Rgb(1, 1, 1));
    EXPECT_NEAR(white.l, 100.0, 0.01);
    EXPECT_NEAR(std::hypot(white.a, white.b), 0.0, 0.01);

    // Each simulation merges a red and a green its deficiency confuses, keeps white white and
    // leaves the other deficiency's pair apart.
    EXPECT_GT(DeltaE(Rgb(1, 0, 0), Rgb(0.3, 0.4, 0), NORMAL_VISION), 50.0);
    EXPECT_LT(DeltaE(Rgb(1, 0, 0), Rgb(0.3, 0.4, 0), PROTANOPIA), 1.0);
    EXPECT_GT(DeltaE(Rgb(1, 0, 0), Rgb(0.3, 0.4, 0), DEUTERANOPIA), 15.0);
    EXPECT_GT(DeltaE(Rgb(0.8, 0.2, 0.2), Rgb(0.4, 0.5, 0.1), NORMAL_VISION), 50.0);
    EXPECT_LT(DeltaE(Rgb(0.8, 0.2, 0.2), Rgb(0.4, 0.5, 0.1), DEUTERANOPIA), 2.0);
    EXPECT_GT(DeltaE(Rgb(0.8, 0.2, 0.2), Rgb(0.4, 0.5, 0.1), PROTANOPIA), 15.0);
    for (const Matrix* m : {&PROTANOPIA, &DEUTERANOPIA}) EXPECT_LT(DeltaE(Rgb(1, 1, 1), Rgb(1, 1, 1), *m), 0.01);
}

// ---- The styles' pairs ------------------------------------------------------------------------

using CC = CellController;

constexpr double DIGIT_BAR = 4.5;
constexpr double NON_TEXT_BAR = 3.0;

const char* const HIGHLIGHT_NAMES[CC::NUM_HIGHLIGHTS] = {"empty", "selected", "group", "hint", "clash", "same digit",
                                                          "board check"};
const char* const STATE_NAMES[3] = {"entry", "given", "revealed"};

struct Pair {
    std::string what;
    Color fore, back;
};

// Where a digit, a note or a line is drawn, by style row.
std::vector<std::pair<std::string, Color>> FilledBacks(int row) {
    const std::vector<Color>& backs = CC::DIGIT_BACKS[row];
    std::vector<std::pair<std::string, Color>> out;
    if (CC::IsDigitColoured(row)) {
        for (int d = 1; d <= 9; ++d) out.emplace_back("filled " + std::to_string(d), backs[d]);
    } else {
        out.emplace_back("filled", backs[1]);
        out.emplace_back("filled, shaded box", backs[2]);
    }
    return out;
}

// A digit of one state (0 entry, 1 given, 2 revealed) on every filled background and every
// highlight.
std::vector<Pair> DigitPairs(int row, int st) {
    std::vector<Pair> pairs;
    const Color& digit = CC::DIGIT_COLORS[row][st];
    for (const auto& [name, back] : FilledBacks(row)) pairs.push_back({std::string(STATE_NAMES[st]) + " on " + name, digit, back});
    for (int hl = 1; hl < CC::NUM_HIGHLIGHTS; ++hl) {
        pairs.push_back({std::string(STATE_NAMES[st]) + " on " + HIGHLIGHT_NAMES[hl], digit, CC::CELL_COLORS[row][hl]});
    }
    return pairs;
}

// The keypad's labels on every face a digit key shows.
std::vector<Pair> KeyPairs(int row) {
    std::vector<Pair> pairs;
    const Color& label = CC::DIGIT_COLORS[row][0];
    const Color& empty = CC::CELL_COLORS[row][0];
    for (int d = 1; d <= 9; ++d) {
        const Color& face = CC::IsDigitColoured(row) ? CC::DIGIT_BACKS[row][d] : CC::DIGIT_BACKS[row][1];
        pairs.push_back({"key " + std::to_string(d), label, face});
    }
    pairs.push_back({"key in note mode", label, empty});
    if (CC::DIGIT_BACKS[row][1] == empty) pairs.push_back({"noted key", label, KeypadController::NOTED_KEY});
    return pairs;
}

// Notes on their small backgrounds.
std::vector<Pair> NotePairs(int row) {
    std::vector<Pair> pairs;
    for (const auto& [name, back] : FilledBacks(row)) pairs.push_back({"note on " + name, CC::NOTE_COLORS[row], back});
    return pairs;
}

// The board's lines against every cell background beside them; on styles that frame a clash,
// the frame on the clash colour is among them.
std::vector<Pair> LinePairs(int row) {
    std::vector<Pair> pairs;
    const Color& line = CC::LINE_COLORS[row];
    for (int hl = 0; hl < CC::NUM_HIGHLIGHTS; ++hl) {
        pairs.push_back({std::string("line by ") + HIGHLIGHT_NAMES[hl], line, CC::CELL_COLORS[row][hl]});
    }
    pairs.push_back({"line by empty, shaded box", line, CC::DIGIT_BACKS[row][0]});
    for (const auto& [name, back] : FilledBacks(row)) pairs.push_back({"line by " + name, line, back});
    return pairs;
}

struct Lowest {
    double ratio;
    std::string what;
};

Lowest LowestOf(const std::vector<Pair>& pairs) {
    Lowest lowest{1e9, ""};
    for (const Pair& p : pairs) {
        const double ratio = Contrast(p.fore, p.back);
        if (ratio < lowest.ratio) lowest = {ratio, p.what};
    }
    return lowest;
}

const char* const STYLE_NAMES[CC::NUM_STYLES] = {"Classic", "Pastel", "Vivid", "Pink",   "Purple",        "Blue",
                                                 "Amber",   "Moss",   "Green", "Yellow", "Night",         "Dawn",
                                                 "High contrast", "Colour-blind safe"};

// Every kind of pair of a style, with its bar.
struct Kind {
    const char* name;
    double bar;
    std::vector<Pair> (*pairs)(int row);
};
const Kind KINDS[] = {
    {"entries", DIGIT_BAR, [](int row) { return DigitPairs(row, 0); }},
    {"givens", DIGIT_BAR, [](int row) { return DigitPairs(row, 1); }},
    {"revealed", DIGIT_BAR, [](int row) { return DigitPairs(row, 2); }},
    {"keys", DIGIT_BAR, KeyPairs},
    {"notes", NON_TEXT_BAR, NotePairs},
    {"lines", NON_TEXT_BAR, LinePairs},
};
constexpr int NUM_KINDS = std::size(KINDS);

// The twelve first styles are kept as they are; their lowest contrasts are recorded here, so a
// change to one of their colours shows. The test prints every style's figures as a table.
TEST(CellStyles, TheTwelveFirstStylesKeepTheirContrastFigures) {
    // entries, givens, revealed, keys, notes, lines
    const double figures[12][NUM_KINDS] = {
        {4.91, 4.12, 3.04, 4.91, 13.08, 3.61},  // Classic
        {5.77, 4.81, 4.25, 1.20, 8.33, 1.13},  // Pastel
        {1.66, 1.38, 1.22, 4.66, 4.66, 1.22},  // Vivid
        {5.77, 4.84, 3.58, 13.10, 11.25, 4.24},  // Pink
        {5.77, 4.84, 3.58, 11.42, 7.41, 4.24},  // Purple
        {4.26, 3.57, 2.64, 12.13, 6.74, 3.13},  // Blue
        {5.51, 4.62, 3.42, 14.35, 9.82, 4.05},  // Amber
        {5.70, 4.78, 3.53, 12.00, 6.66, 4.19},  // Moss
        {3.70, 3.10, 2.29, 17.98, 14.22, 2.72},  // Green
        {5.70, 4.78, 3.53, 20.02, 19.75, 4.19},  // Yellow
        {4.84, 4.23, 2.21, 8.52, 5.74, 1.13},  // Night
        {4.13, 2.84, 3.51, 5.96, 4.13, 1.04},  // Dawn
    };
    std::printf("| Style |");
    for (const Kind& k : KINDS) std::printf(" %s (bar %.1f) |", k.name, k.bar);
    std::printf("\n|---|");
    for (int k = 0; k < NUM_KINDS; ++k) std::printf("---|");
    std::printf("\n");
    Lowest lowest[CC::NUM_STYLES][NUM_KINDS];
    for (int row = 0; row < CC::NUM_STYLES; ++row) {
        std::printf("| %d %s |", row + 1, STYLE_NAMES[row]);
        for (int k = 0; k < NUM_KINDS; ++k) {
            const Lowest& l = lowest[row][k] = LowestOf(KINDS[k].pairs(row));
            std::printf(" %.2f%s (%s) |", l.ratio, l.ratio < KINDS[k].bar ? " ✗" : "", l.what.c_str());
        }
        std::printf("\n");
    }
    std::fflush(stdout);
    for (int row = 0; row < 12; ++row) {
        for (int k = 0; k < NUM_KINDS; ++k) {
            EXPECT_NEAR(lowest[row][k].ratio, figures[row][k], 0.006) << STYLE_NAMES[row] << ", " << lowest[row][k].what;
        }
    }
}

TEST(CellStyles, HighContrastAndColourBlindSafeMeetTheContrastBars) {
    for (int num : {CC::HIGH_CONTRAST, CC::COLOUR_BLIND_SAFE}) {
        const int row = num - 1;
        SCOPED_TRACE(STYLE_NAMES[row]);
        for (const Kind& kind : KINDS) {
            for (const Pair& p : kind.pairs(row)) EXPECT_GE(Contrast(p.fore, p.back), kind.bar) << p.what;
        }
        EXPECT_TRUE(CC::CLASH_FRAMED[row]) << "a clash is told by more than its colour";
    }
    for (int row = 0; row < 12; ++row) EXPECT_FALSE(CC::CLASH_FRAMED[row]) << STYLE_NAMES[row];
}

// Far enough apart to tell at a glance (CIEDE2000), with normal vision and with either
// red-green deficiency: the cell backgrounds that say something, and the kinds of digit.
TEST(CellStyles, ColourBlindSafeColoursStayApartForProtanopesAndDeuteranopes) {
    constexpr double APART = 10.0;
    const int row = CC::COLOUR_BLIND_SAFE - 1;
    const auto& cells = CC::CELL_COLORS[row];
    using Role = std::pair<const char*, Color>;
    const std::vector<Role> backs = {
        {"empty", cells[0]},     {"shaded box", CC::DIGIT_BACKS[row][0]}, {"selected", cells[1]},
        {"group", cells[2]},     {"hint", cells[3]},                      {"clash", cells[4]},
        {"same digit", cells[5]},
    };
    const std::vector<Role> texts = {
        {"entry", CC::DIGIT_COLORS[row][0]},
        {"given", CC::DIGIT_COLORS[row][1]},
        {"revealed", CC::DIGIT_COLORS[row][2]},
        {"note", CC::NOTE_COLORS[row]},
    };
    const std::pair<const char*, const Matrix*> visions[] = {
        {"normal vision", &NORMAL_VISION}, {"protanopia", &PROTANOPIA}, {"deuteranopia", &DEUTERANOPIA}};
    for (const auto& [vision, matrix] : visions) {
        SCOPED_TRACE(vision);
        for (const std::vector<Role>* roles : {&backs, &texts}) {
            for (size_t i = 0; i < roles->size(); ++i) {
                for (size_t j = i + 1; j < roles->size(); ++j) {
                    const Role& x = (*roles)[i];
                    const Role& y = (*roles)[j];
                    // The box shading is a faint help for the eye; the lines part the boxes.
                    if (roles == &backs && i == 0 && j == 1) continue;
                    EXPECT_GE(DeltaE(x.second, y.second, *matrix), APART) << x.first << " / " << y.first;
                }
            }
        }
    }
}

}  // namespace
