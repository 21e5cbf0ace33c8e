// embed: writes a C++ source that holds files' exact bytes, for compiling the
// game's pictures and sounds into the program.
//   embed OUTPUT.cpp NAME=PATH [NAME=PATH ...]
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Turns each NAME=PATH argument into a numbered byte array and a table row, gathering all the text
// in memory before the output is opened. A bad argument or unreadable input therefore ends the run
// with the old output untouched. Exit code 2 means a wrong command line, 1 a file problem.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp NAME=PATH...\n", argv[0]);
        return 2;
    }
    std::string out = "// Made at build time by tools/embed; not to be edited or committed.\n"
                      "#include \"assets/embedded.h\"\n\nnamespace {\n";
    std::string table;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // Only the first '=' splits, so a path may contain more: a=b=c gives name a and path b=c.
        const size_t equals = arg.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "embed: %s is not NAME=PATH\n", argv[i]);
            return 2;
        }
        const std::string name = arg.substr(0, equals), path = arg.substr(equals + 1);
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "embed: cannot read %s\n", path.c_str());
            return 1;
        }
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Numbering by position means names need not be valid C++ identifiers; the first file
        // becomes bytes0.
        const std::string symbol = "bytes" + std::to_string(i - 2);
        out += "const unsigned char " + symbol + "[] = {";
        for (size_t k = 0; k < bytes.size(); ++k) {
            if (k % 24 == 0) out += "\n";
            out += std::to_string(bytes[k]) + ",";
        }
        // C++ forbids zero-length arrays, so an empty file gets one filler byte while its table
        // row still records size 0.
        if (bytes.empty()) out += "0";
        out += "\n};\n";
        table += "    {\"" + name + "\", " + symbol + ", " + std::to_string(bytes.size()) + "},\n";
    }
    out += "}  // namespace\n\nnamespace assets {\n\nconst EmbeddedFile embeddedFiles[] = {\n" + table +
           "};\nconst int embeddedFileCount = " + std::to_string(argc - 2) + ";\n\n}  // namespace assets\n";
    std::ofstream result(argv[1], std::ios::binary);
    result << out;
    return result ? 0 : 1;
}
