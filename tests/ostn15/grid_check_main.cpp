// A program that makes one OSTN15 figure, as any program of the package
// would: it finds its data folder, checks the grids and shifts one position.
// A grid that is missing or damaged ends it with the error on standard error,
// exit status 2, and no figure.
#include <cstdio>

#include "ostn15/data_folder.h"
#include "ostn15/errors.h"
#include "ostn15/transformer.h"

int main() {
    try {
        const ostn15::Grids grids(ostn15::DataFolderOfThisProgram());
        ostn15::Transformer transformer(grids);
        const ostn15::Shifted s = transformer.ToOsgb36({52.0, -1.0});
        const ostn15::Height h = transformer.ToOdn({52.0, -1.0}, 100.0);
        std::printf("%.9f %.9f %.4f\n", s.position.lat, s.position.lon, h.metres);
        return 0;
    } catch (const ostn15::GridError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
}
