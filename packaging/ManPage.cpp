// Writes the manual page bridal-studio.6 from the game's own option table, so the page lists
// what --help lists:   bridal-studio-manpage OUT VERSION DATE
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "OptionTable.h"

namespace {
// Text into roff: backslashes and hyphens escaped (a bare '-' may print as a hyphen, not the
// minus an option needs), and a leading '.' or '\'' kept from reading as a request.
std::string Roff(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
    return out;
}

std::string Names(std::string_view names) {
    // "-h, --help": each name bold, the comma plain.
    std::string out;
    size_t at = 0;
    while (at < names.size()) {
        size_t comma = names.find(", ", at);
        std::string_view one =
            names.substr(at, comma == std::string_view::npos ? names.npos : comma - at);
        out += "\\fB" + Roff(one) + "\\fR";
        if (comma == std::string_view::npos) break;
        out += ", ";
        at = comma + 2;
    }
    return out;
}

const char* const kDescription = R"(.SH DESCRIPTION
Bridal Studio is a single\-player idle management game: you run a chain of bridal photo
studios.
Couples walk in, queue at the reception, change into a wedding dress and a suit, get
make\-up, are photographed on the photo floors, eat, tip and leave; every service pays cash.
Build and rank up rooms, level their upgrade lines, research improvements, complete
missions, earn stars and open the next studio.
.PP
The game opens a window (SDL2 and OpenGL 3.3 or OpenGL ES 3).
Tap or click an area to build it or level it up; drag to pan, use the mouse wheel or a
pinch to zoom.
The same game runs without a window for tests and measurements (\fB\-\-headless\fR).
)";

const char* const kTail = R"(.SH FILES
.TP
.I $XDG_DATA_HOME/bridal\-studio/save.db
The save, one SQLite file written through on every change
(\fI~/.local/share/bridal\-studio/save.db\fR when \fBXDG_DATA_HOME\fR is not set).
A save that cannot be read is moved aside as \fIsave.db.broken\-\fRTIME and the game
starts fresh.
.TP
.I bridal\-studio.log
The log, next to the save file unless \fB\-\-log\fR names another.
It names the asset folder the game chose.
.TP
.I ../share/bridal\-studio
The tables, scenes and art, found beside the program (\fI/usr/share/bridal\-studio\fR
for \fI/usr/games/bridal\-studio\fR) unless \fB\-\-assets\fR names another folder.
.SH ENVIRONMENT
.TP
.B XDG_DATA_HOME
Where the save folder lives.
.TP
.B SDL_VIDEODRIVER
\fBoffscreen\fR renders without a display, for \fB\-\-screenshot\fR.
.SH EXIT STATUS
.TP
.B 0
The game ended normally, or \fB\-\-help\fR, \fB\-\-export\-save\fR or
\fB\-\-import\-save\fR did its work.
.TP
.B 1
The game could not start: no asset folder, or an export or import failed.
.TP
.B 2
The command line was wrong, or the \fB\-\-script\fR file could not be read.
.TP
.B 3
Another running game has the save open.
)";
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: bridal-studio-manpage OUT VERSION DATE\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << ".TH BRIDAL\\-STUDIO 6 \"" << Roff(argv[3]) << "\" \"Bridal Studio " << Roff(argv[2])
        << "\" \"Games\"\n"
        << ".nh\n"  // option names and paths read badly broken across lines
        << ".SH NAME\n"
        << "bridal\\-studio \\- idle management game: run a chain of bridal photo studios\n"
        << ".SH SYNOPSIS\n"
        << ".B bridal\\-studio\n"
        << "[\\fIoptions\\fR]\n"
        << kDescription << ".SH OPTIONS\n";
    for (const OptionRow& row : OptionTable::Rows()) {
        out << ".TP\n" << Names(row.names);
        if (*row.value) out << " \\fI" << Roff(row.value) << "\\fR";
        out << "\n" << Roff(row.text) << "\n";
    }
    out << ".PP\n" << Roff(OptionTable::Note()) << "\n" << kTail;
    out.close();
    if (!out) {
        std::fprintf(stderr, "bridal-studio-manpage: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
