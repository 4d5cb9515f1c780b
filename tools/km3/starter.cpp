// km3: chooses the program part for a command and replaces itself with it.
// It links nothing but the C library, so that choosing costs about a
// millisecond: "index" goes to km3-index (QtCore only, starts fast), every
// other command to km3-gui (all commands, QtGui, SQLite). Both lie beside
// km3's own executable. The arguments go on unchanged as a list (no shell).

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <unistd.h>

int main(int argc, char *argv[])
{
    const char *teil = argc > 1 && std::strcmp(argv[1], "index") == 0 ? "km3-index" : "km3-gui";
    char pfad[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", pfad, sizeof pfad);
    if (n <= 0 || size_t(n) >= sizeof pfad) {
        std::fprintf(stderr, "km3: Eigener Programmpfad nicht lesbar: %s\n", std::strerror(n <= 0 ? errno : ENAMETOOLONG));
        return 1;
    }
    char *schraegstrich = static_cast<char *>(memrchr(pfad, '/', size_t(n)));
    const size_t ordner = schraegstrich ? size_t(schraegstrich - pfad) + 1 : 0;
    if (ordner + std::strlen(teil) + 1 > sizeof pfad) {
        std::fprintf(stderr, "km3: Programmpfad zu lang\n");
        return 1;
    }
    std::memcpy(pfad + ordner, teil, std::strlen(teil) + 1);
    execv(pfad, argv);
    std::fprintf(stderr, "km3: Programmteil %s nicht startbar: %s\n", pfad, std::strerror(errno));
    return 1;
}
