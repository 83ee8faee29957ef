#pragma once

#include "content/models/shaper.h"

// A piece of a car's skin: points of a smooth surface, each with that surface's own outward normal, so that
// neighbouring pieces shade as one.
class SkinPanel {
public:
    using Surface = std::function<Vec3(float, float)>;
    using Samples = std::vector<float>;

    SkinPanel(const Surface& surface, const Samples& first, const Samples& second);
    // With other samples of the second parameter for each of the first.
    SkinPanel(const Surface& surface, const Samples& first, const std::function<Samples(float)>& second);

    static Samples Steps(float from, float to, int count);

    // Darker towards the ground.
    const SkinPanel& Outside(const Shaper& pen, Color color = kWhite) const;
    // The same inside a groove, for a panel that opens. The groove's walls go down to a lining at `depth`.
    const SkinPanel& Grooved(const Shaper& pen, float depth) const;
    const SkinPanel& Inside(const Shaper& pen, Color color) const;
    // The inside in matt, that far under the skin.
    const SkinPanel& Lining(const Shaper& pen, Color color, float depth = 0.012f) const;
    // Walls between the outside and such a lining.
    const SkinPanel& Edges(const Shaper& pen, Color color, float depth) const;
    SkinPanel Lifted(float height) const;

private:
    using Rows = std::vector<std::vector<Vertex>>;

    SkinPanel Shrunk(float margin) const;
    std::array<std::vector<Vertex>, 4> Borders() const;
    void Bridge(const Shaper& pen, const SkinPanel& to, Color color) const;

    Rows rows_;
};
