#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "art/draw/canvas.h"

namespace bake {

/// Only the plain face has Chinese.
enum class Face { Plain, Comic, Slanted };

std::filesystem::path fontFile(Face face);

struct TextStyle {
    Face face = Face::Plain;
    double size = 16;
    /// How far the strokes are fattened on each side.
    double weight = 0;
    bool smooth = true;
};

double textWidth(const std::string& text, const TextStyle& style);

/// Breaks at line ends, and where needed at blanks and between Chinese characters.
std::vector<std::string> wrapText(const std::string& text, const TextStyle& style, double width);

/// One line of text, whose baseline begins at the point.
Mask textShape(const Canvas& canvas, Point start, const std::string& text, const TextStyle& style);

}  // namespace bake
