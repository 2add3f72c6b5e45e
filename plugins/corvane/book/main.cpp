// The build's tool that makes Corvane's book file from a list of opening lines.

#include "corvane/book/BookMaker.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

void MakeBookFile(const std::string& openingsPath, const std::string& bookPath)
{
    std::ifstream openings(openingsPath);
    const std::vector<Corvane::BookRecord> records = Corvane::MakeBook(openings);
    // Reading to the end sets the end-of-file flag, even for an empty file. A file that could not
    // be opened never sets it, though MakeBook returns an empty list for it.
    if (!openings.eof())
        throw std::runtime_error("cannot be read");

    // Opening truncates an existing book, so it waits until the openings have been read and
    // converted without error.
    std::ofstream book(bookPath, std::ios::binary);
    Corvane::WriteBook(book, records);
    if (!book.flush())
        throw std::runtime_error("cannot write " + bookPath);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "Usage: corvane_make_book OPENINGS BOOK\n";
        return EXIT_FAILURE;
    }
    try {
        MakeBookFile(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
