#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Runs the built zoridivod-convert the way a user does, from a shell, on
// files in a scratch folder of its own.
namespace batch::test_support {

// The result columns of the rows of "51.5074, -0.1278" and of
// "TQ 30034 80403", as CSV.
inline constexpr const char* kLondonResults =
    "51.5074,-0.1278,51.5068896,-0.1261935,530028.75,180380.10,TQ 30028 80380,";
inline constexpr const char* kTqResults =
    "51.5076046,-0.1277159,51.5070943,-0.1261094,530034,0180403,TQ 30034 80403,";

struct RunResult {
    std::string out;
    std::string err;
    int status = -1;  // exit status
};

class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    // Writes a file into the folder and returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const;

  private:
    std::string path_;
};

// The program's path, quoted for the shell.
std::string Program();

// Runs `sh -c COMMAND`, standard input from `stdin_file` (or nothing).
RunResult RunShell(const ScratchFolder& scratch, const std::string& command,
                   const std::string& stdin_file = "/dev/null");

// Runs the program with these arguments (each quoted for the shell).
RunResult RunConvert(const ScratchFolder& scratch, const std::vector<std::string>& args,
                     const std::string& stdin_file = "/dev/null");

std::string ReadFile(const std::string& path);

using Point = std::pair<double, double>;  // longitude, latitude

// What GDAL's ogrinfo reads from a file (of a layer, or all): its features
// and their points, in order.
struct GdalReading {
    int status = -1;
    int features = 0;
    std::vector<Point> points;
    std::string text;  // what it printed
};
GdalReading Ogrinfo(const ScratchFolder& scratch, const std::string& file,
                    const std::string& layer = "");

// A GeoJSON, KML or GPX file (`kind` geojson, kml or gpx) read by Python's
// strict readers (read_gis.py): a line a feature, status 0 unless the file
// is malformed.
RunResult ReadStrictly(const ScratchFolder& scratch, const std::string& kind,
                       const std::string& file);

// The lines of a text (each without its "\n") and the tab-separated cells of a line.
std::vector<std::string> Lines(std::string_view text);
std::vector<std::string> Cells(std::string_view line, char separator = '\t');

}  // namespace batch::test_support
