/*
 * Turns a list of finished runs into a text table, a CSV and an SVG picture. The table and the
 * picture first group runs by level and difficulty through gridOf, which averages the margins; the
 * CSV keeps runs separate. Margins come from runMargin in all three, so their figures agree.
 * writeBalanceReport builds the two files' text in memory and then writes them out.
 */
#include "app/autoplay/balance_report.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

#include "io/files.h"

namespace app {

namespace {

struct Cell {
    // `margin` is a running sum while gridOf reads the runs and the mean once it returns.
    int runs = 0, wins = 0, mowers = 0;
    double margin = 0;
};

struct Grid {
    std::vector<int> levels;        // in the order first met
    std::vector<int> difficulties;  // ascending
    std::map<std::pair<int, int>, Cell> cells;
};

// A level and difficulty with one clean win (1) and one loss (-1) sums to 0 over two runs, giving
// a mean of 0.
Grid gridOf(const std::vector<AutoplayRun>& runs) {
    Grid g;
    std::set<int> ds;
    for (const AutoplayRun& r : runs) {
        // A linear search instead of a set, so levels keep the caller's order; difficulties go
        // through a set and come out sorted.
        if (std::find(g.levels.begin(), g.levels.end(), r.level) == g.levels.end()) g.levels.push_back(r.level);
        ds.insert(r.difficulty);
        Cell& c = g.cells[{r.level, r.difficulty}];
        ++c.runs;
        c.wins += r.score.won ? 1 : 0;
        c.mowers += r.score.mowersSpent;
        c.margin += runMargin(r.score);
    }
    g.difficulties.assign(ds.begin(), ds.end());
    for (auto& [key, c] : g.cells) c.margin /= std::max(1, c.runs);
    return g;
}

// A level without a name is shown by its number.
std::string nameOf(const LevelNames& names, int level) {
    auto it = names.find(level);
    return it == names.end() ? std::to_string(level) : it->second;
}

// Columns a text takes in a terminal: Chinese characters take two.
int displayWidth(const std::string& text) {
    int width = 0;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int bytes = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        width += bytes >= 3 ? 2 : 1;
        i += static_cast<size_t>(bytes);
    }
    return width;
}

// With `sign`, positive values get a plus: 0.5 at two decimals gives "+0.50".
std::string fixed(double v, int decimals, bool sign = false) {
    char buf[32];
    std::snprintf(buf, sizeof buf, sign ? "%+.*f" : "%.*f", decimals, v);
    return buf;
}

// Red for a loss through yellow to green for a clear win.
std::string colourOf(double margin) {
    // Maps -1..1 onto 0..1. Green rises over the first half and red falls over the second, meeting
    // at the same yellow: -1 gives #d74646, 0 gives #d7d246 and 1 gives #41d246.
    double t = std::clamp((margin + 1) / 2, 0.0, 1.0);
    int r = static_cast<int>(t < 0.5 ? 215 : 215 - (t - 0.5) * 2 * 150);
    int g = static_cast<int>(t < 0.5 ? 70 + t * 2 * 140 : 210);
    int b = 70;
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", r, g, b);
    return buf;
}

// Quotes are left alone, so the result suits text between tags, not attribute values. Multi-byte
// characters pass through unchanged, since their bytes never match these ASCII characters.
std::string xmlEscaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

}  // namespace

// A win with 2 mowers and 5 plants lost gives 1 - 0.4 - 0.1 = 0.5; with 5 mowers the sum reaches 0
// and is raised to 0.05. Runs that never started or hit the time limit are not won, so they count
// as -1.
double runMargin(const AutoplayScore& s) {
    if (!s.won) return -1;
    return std::max(0.05, 1 - 0.2 * s.mowersSpent - 0.02 * s.plantsLost);
}

std::string balanceTable(const std::vector<AutoplayRun>& runs, const LevelNames& names) {
    Grid g = gridOf(runs);
    std::ostringstream s;
    s << "level        ";
    for (int d : g.difficulties) s << "| difficulty " << d << "     ";
    s << "\n";
    for (int level : g.levels) {
        std::string name = nameOf(names, level);
        const int shown = displayWidth(name);
        // Pads by display width, not bytes, to 13 columns; a longer name still gets one space.
        s << name << std::string(shown < 13 ? 13 - shown : 1, ' ');
        for (int d : g.difficulties) {
            // operator[] adds an empty cell for a combination that was never run, which then shows
            // as 0/0 with margin +0.00.
            const Cell& c = g.cells[{level, d}];
            std::string cell = std::to_string(c.wins) + "/" + std::to_string(c.runs) + " won, " + fixed(c.margin, 2, true);
            s << "| " << cell << std::string(cell.size() < 16 ? 16 - cell.size() : 1, ' ');
        }
        s << "\n";
    }
    return s.str();
}

// A run that could not be started reads "not played" but still carries a margin of -1.00.
std::string balanceCsv(const std::vector<AutoplayRun>& runs, const LevelNames& names) {
    std::ostringstream s;
    s << "level,name,difficulty,seed,result,end_seconds,mowers_spent,plants_lost,sun_earned,margin\n";
    for (const AutoplayRun& r : runs)
        s << r.level << "," << nameOf(names, r.level) << "," << r.difficulty << "," << r.seed << ","
          << (!r.score.stuck.empty() ? "not played" : r.score.won ? "win" : "loss") << "," << fixed(r.score.endTime, 1) << ","
          << r.score.mowersSpent << "," << r.score.plantsLost << "," << r.score.sunEarned << "," << fixed(runMargin(r.score), 2) << "\n";
    return s.str();
}

std::string balanceSvg(const std::vector<AutoplayRun>& runs, const LevelNames& names) {
    Grid g = gridOf(runs);
    const int left = 110, top = 60, w = 96, h = 26;
    // Three difficulties and two levels give 110 + 3 * 96 + 20 = 418 wide and 60 + 2 * 26 + 50 =
    // 162 high.
    const int width = left + w * static_cast<int>(g.difficulties.size()) + 20;
    const int height = top + h * static_cast<int>(g.levels.size()) + 50;
    std::ostringstream s;
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height << "\" viewBox=\"0 0 " << width << " "
      << height << "\" font-family=\"WenQuanYi Micro Hei, Noto Sans CJK SC, sans-serif\" font-size=\"13\">\n";
    s << "<rect width=\"100%\" height=\"100%\" fill=\"#fbf5e6\"/>\n";
    s << "<text x=\"" << left << "\" y=\"24\" font-size=\"16\" font-weight=\"bold\" fill=\"#2a1c10\">Margin by level and difficulty</text>\n";
    s << "<text x=\"" << left << "\" y=\"42\" fill=\"#5a4a3a\">wins/runs and mean margin: -1 lost, 1 won without a mower</text>\n";
    for (size_t j = 0; j < g.difficulties.size(); ++j)
        s << "<text x=\"" << left + w * static_cast<int>(j) + w / 2 << "\" y=\"" << top - 4 << "\" text-anchor=\"middle\" fill=\"#2a1c10\">difficulty "
          << g.difficulties[j] << "</text>\n";
    for (size_t i = 0; i < g.levels.size(); ++i) {
        const int y = top + h * static_cast<int>(i);
        s << "<text x=\"" << left - 8 << "\" y=\"" << y + h / 2 + 5 << "\" text-anchor=\"end\" fill=\"#2a1c10\">"
          << xmlEscaped(nameOf(names, g.levels[i])) << "</text>\n";
        for (size_t j = 0; j < g.difficulties.size(); ++j) {
            const Cell& c = g.cells[{g.levels[i], g.difficulties[j]}];
            const int x = left + w * static_cast<int>(j);
            // Inset by one pixel on every side, which leaves a two-pixel gap between neighbours.
            s << "<rect x=\"" << x + 1 << "\" y=\"" << y + 1 << "\" width=\"" << w - 2 << "\" height=\"" << h - 2 << "\" rx=\"3\" fill=\""
              << colourOf(c.margin) << "\" stroke=\"#2a1c10\" stroke-width=\"0.5\"/>\n";
            s << "<text x=\"" << x + w / 2 << "\" y=\"" << y + h / 2 + 5 << "\" text-anchor=\"middle\" fill=\"#1a1208\">" << c.wins << "/"
              << c.runs << "  " << fixed(c.margin, 2, true) << "</text>\n";
        }
    }
    s << "</svg>\n";
    return s.str();
}

bool writeBalanceReport(const std::filesystem::path& folder, const std::vector<AutoplayRun>& runs, const LevelNames& names,
                        std::string& why) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The comma sets `why` and then yields false. A folder that already exists is not an error.
    if (ec) return why = "cannot create " + folder.string() + ": " + ec.message(), false;
    // If the CSV fails the SVG is not attempted; if only the SVG fails, the CSV stays written.
    return engine::files::writeAtomic(folder / "balance.csv", balanceCsv(runs, names), why) &&
           engine::files::writeAtomic(folder / "balance.svg", balanceSvg(runs, names), why);
}

}  // namespace app
