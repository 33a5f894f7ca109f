#include "console/marker_atlas.h"

#include "console/drawables.h"

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <string>

MarkerAtlas markerAtlas;

namespace {

constexpr unsigned atlasColumns = 8;

// Texture coordinates arrive as a sprite's would reach the graphics card:
// already divided by the group image's size. The group comes in the red
// channel and picks its cell for the whole marker.
const char* const vertexBody = R"(flat out vec4 cell;
void main() {
    gl_Position = ftransform();
    gl_TexCoord[0] = gl_MultiTexCoord0;
    cell = cells[int(gl_Color.r * 255.0 + 0.5)];
}
)";
const std::string vertexSource =
    "#version 130\nuniform vec4 cells[" + std::to_string(groupCount) + "];\n" + vertexBody;

// The texel is chosen as nearest filtering with clamping chooses it in a lone
// texture, so a position on a texel boundary rounds to the same side as a
// sprite's; an atlas coordinate with the cell's offset added would round
// differently.
const char* const fragmentSource = R"(#version 130
uniform sampler2D atlas;
flat in vec4 cell;
void main() {
    vec2 texel = clamp(floor(gl_TexCoord[0].xy * cell.zw), vec2(0.0), cell.zw - 1.0);
    gl_FragColor = texelFetch(atlas, ivec2(cell.xy + texel), 0);
}
)";

} // namespace

bool packGroupImages(sf::Texture& sheet, std::array<sf::IntRect, groupCount>& cells) {
    std::array<sf::Image, groupCount> images;
    sf::Vector2u largest(0, 0);
    for (size_t g = 0; g < images.size(); ++g) {
        if (tabTexture[g].getSize().x == 0 || tabTexture[g].getSize().y == 0) continue;
        images[g] = tabTexture[g].copyToImage();
        largest.x = std::max(largest.x, images[g].getSize().x);
        largest.y = std::max(largest.y, images[g].getSize().y);
    }
    constexpr unsigned rows = (groupCount + atlasColumns - 1) / atlasColumns;
    const sf::Vector2u size(atlasColumns * std::max(largest.x, 1u), rows * std::max(largest.y, 1u));
    const unsigned maximum = sf::Texture::getMaximumSize();
    if (size.x > maximum || size.y > maximum) return false;

    sf::Image pixels;
    pixels.create(size.x, size.y, sf::Color::Transparent);
    for (unsigned g = 0; g < groupCount; ++g) {
        const unsigned x0 = (g % atlasColumns) * largest.x, y0 = (g / atlasColumns) * largest.y;
        const sf::Vector2u imageSize = images[g].getSize();
        if (imageSize.x > 0) pixels.copy(images[g], x0, y0);
        cells[g] = sf::IntRect(static_cast<int>(x0), static_cast<int>(y0),
                               static_cast<int>(imageSize.x), static_cast<int>(imageSize.y));
    }
    if (!sheet.loadFromImage(pixels)) return false;
    sheet.setSmooth(false);
    return true;
}

bool buildMarkerAtlas() {
    markerAtlas.ready = false;
    if (!sf::Shader::isAvailable() || !packGroupImages(markerAtlas.texture, markerAtlas.cells))
        return false;
    std::array<sf::Glsl::Vec4, groupCount> cellUniforms;
    for (unsigned g = 0; g < groupCount; ++g) {
        const sf::IntRect& cell = markerAtlas.cells[g];
        cellUniforms[g] =
            sf::Glsl::Vec4(static_cast<float>(cell.left), static_cast<float>(cell.top),
                           static_cast<float>(cell.width), static_cast<float>(cell.height));
    }
    if (!markerAtlas.sampler.loadFromMemory(vertexSource, fragmentSource)) return false;
    markerAtlas.sampler.setUniform("atlas", sf::Shader::CurrentTexture);
    markerAtlas.sampler.setUniformArray("cells", cellUniforms.data(), cellUniforms.size());
    markerAtlas.ready = true;
    return true;
}

void appendMarker(sf::VertexArray& vertices, int group, sf::Vector2f at, float scale) {
    const sf::IntRect& cell = markerAtlas.cells[static_cast<size_t>(group)];
    if (cell.width <= 0 || cell.height <= 0) return; // an empty image draws nothing
    const float width = static_cast<float>(cell.width), height = static_cast<float>(cell.height);
    // A sprite's corner texel coordinates times the texture matrix's factor.
    const float right = width * (1.f / width), bottom = height * (1.f / height);
    const float atRight = at.x + scale * width, atBottom = at.y + scale * height;
    const sf::Color tag(static_cast<sf::Uint8>(group), 255, 255, 255);
    const sf::Vertex corners[4] = {
        {{at.x, at.y}, tag, {0, 0}},
        {{at.x, atBottom}, tag, {0, bottom}},
        {{atRight, at.y}, tag, {right, 0}},
        {{atRight, atBottom}, tag, {right, bottom}},
    };
    // The triangles of a sprite's strip, in its order: the rasteriser then
    // splits and interpolates the square exactly as for the sprite.
    for (int i : {0, 1, 2, 2, 1, 3})
        vertices.append(corners[i]);
}

void drawMarkers(sf::RenderTarget& target, const sf::VertexArray& vertices) {
    target.draw(vertices, sf::RenderStates(sf::BlendAlpha, sf::Transform::Identity,
                                           &markerAtlas.texture, &markerAtlas.sampler));
}
