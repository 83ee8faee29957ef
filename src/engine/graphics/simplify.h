#pragma once

#include "engine/graphics/mesh.h"

// Makes a coarser copy of geometry for drawing from further away. The vertices in each cube of `cellSize`
// become one, and the triangles that collapse are dropped, so small details melt into the surface while the
// outline stays. Every vertex of a cube moves to the same place, so no cracks open between parts. Faces that
// lean towards different axes stay apart, so box edges stay sharp; sections keep their materials.
Geometry Simplified(const Geometry& geometry, float cellSize); // m
