#pragma once
// The 3D view's spheres for a fraction of the quadric's cost on a software
// rasteriser, with the quadric's picture. Each sphere is one flat polygon
// facing the camera; its fragment shader finds, under each pixel, the two
// faces of the quadric's sphere that the pixel's ray crosses, the texel each
// face shows there, and blends the two in the order the quadric draws its
// faces (the view draws with the depth test off, so the later face is on
// top). The polygon follows the sphere's outline to a tenth of a pixel, so
// the window's antialiasing smooths the edge as it smooths the quadric's.

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Shader.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Vector3.hpp>
#include <cstdint>
#include <vector>

// The quadric's sphere: slices around its z axis, stacks from pole to pole.
constexpr int sphereSlices = 32, sphereStacks = 32;

// A sphere of a frame: its centre in the room, before the camera, its radius,
// and its image: the texture the quadric wears, and the same image's index
// in the shaded way's atlas.
struct Sphere {
    sf::Vector3f centre;
    float radius;
    const sf::Texture* texture;
    int image;
};

class ShadedSpheres {
  public:
    static constexpr int maxImages = 32;

    // Compiles the shader on first use; false for good where shaders are
    // missing or this one does not compile.
    bool available();
    // The images the spheres wear: images[i], in texels, is image i's place
    // in atlas. The atlas must not be smooth: texels are picked as nearest
    // filtering picks them. Kept by reference.
    void setImages(const sf::Texture& atlas, const std::vector<sf::IntRect>& images);
    bool ready() { return atlas_ && available(); }

    // The spheres in order, in one draw call, with the current context's
    // camera and current colour (the texels are multiplied by it).
    void draw(const std::vector<Sphere>& spheres);

  private:
    struct Vertex {
        float x, y, z;       // the sphere's centre
        float dx, dy;        // the corner, from the centre, in radii, on screen
        float radius, image; // as added
    };
    enum class Shader { Untried, Ready, Missing };

    Shader state_ = Shader::Untried;
    sf::Shader shader_;
    const sf::Texture* atlas_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};
