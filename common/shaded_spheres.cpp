/*
 * Draws spheres as flat polygons that face the camera, all in one indexed draw call, and leaves
 * the picture on them to a GLSL shader. The first need for the shader compiles it and loads its
 * sine and cosine tables; setImages then hands it the atlas cells, and until that has succeeded
 * draw returns without drawing. For each sphere, draw works out the radius in pixels, picks a
 * number of sides from it, takes the matching unit polygon from a shared cache, and appends its
 * corners and shifted indices to buffers reused from call to call. The matrices and viewport must
 * be set before draw.
 */
#include "common/shaded_spheres.h"

#include <GL/gl.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

constexpr double pi = 3.14159265358979323846;

// Corners are placed so that the polygon's edges stray from the sphere's
// circle by at most this, in pixels: the quadric's own outline strays by
// about as much.
constexpr double outlineTolerance = 0.1;
// maxSides also sizes the cache in outlineOf. At 64 sides the tolerance holds up to a radius of
// about 166 pixels; larger spheres keep 64 sides and stray further.
constexpr int minSides = 8, maxSides = 64;

struct Outline {
    std::vector<float> corners; // x, y pairs, in radii
    // Indices count corners, not floats: k stands for corners[2k] and corners[2k + 1].
    std::vector<std::uint32_t> triangles;
};

// Solves the formula below for n. A radius of 50 pixels gives a cosine of 0.996, pi / acos of
// about 35.1, hence 36 sides.
int sidesFor(double radiusPixels) {
    // Straddling the circle, a polygon of n sides strays by r (1 - cos(pi / n)) / 2.
    const double cosine = 1 - 2 * outlineTolerance / std::max(radiusPixels, 1e-6);
    // Catches tiny spheres before acos: under a radius of 0.1 pixel the cosine falls below -1,
    // where acos has no value to convert to int.
    if (cosine <= std::cos(pi / minSides)) return minSides;
    return std::clamp(static_cast<int>(std::ceil(pi / std::acos(cosine))), minSides, maxSides);
}

// Builds the polygon for a side count once and keeps it for the program's life. The array never
// moves its elements, so the reference stays valid. sides must lie within sidesFor's range, as it
// indexes the array unchecked.
const Outline& outlineOf(int sides) {
    static std::array<Outline, maxSides + 1> outlines;
    Outline& o = outlines[static_cast<size_t>(sides)];
    if (!o.corners.empty()) return o;
    // Corners outside the circle and edges inside it by the same amount.
    const double reach = 2 / (1 + std::cos(pi / sides));
    // For 8 sides reach is about 1.04: the corners lie 4% outside the unit circle and the edges'
    // middles 4% inside.
    for (int k = 0; k < sides; ++k) {
        const double angle = 2 * pi * k / sides;
        o.corners.push_back(static_cast<float>(reach * std::cos(angle)));
        o.corners.push_back(static_cast<float>(reach * std::sin(angle)));
    }
    // Triangles in a zigzag across the polygon.
    std::vector<std::uint32_t> order{0};
    // Takes corners alternately from both ends: 8 sides give 0 1 7 2 6 3 5 4. The second test
    // keeps the last corner from being taken twice when low and high have crossed.
    for (int low = 1, high = sides - 1; low <= high;) {
        order.push_back(static_cast<std::uint32_t>(low++));
        if (low <= high) order.push_back(static_cast<std::uint32_t>(high--));
    }
    // Each run of three neighbours in the order is a triangle: 0 1 7, then 1 7 2, six in all for 8
    // sides. Their winding alternates, so face culling would drop half of the polygon.
    for (size_t k = 2; k < order.size(); ++k)
        o.triangles.insert(o.triangles.end(), {order[k - 2], order[k - 1], order[k]});
    return o;
}

// The texture coordinate carries no texture position: xy is the corner in radii, z the radius, w
// the image's index. The corner is added after the model-view matrix, in eye space, which is what
// keeps the polygon facing the camera.
const char* const vertexSource = R"(#version 120
uniform vec4 images[MAX_IMAGES]; // left, top, width, height in the atlas, texels
varying vec3 disk;       // the pixel's ray in the sphere's centre plane, radii
varying vec3 towardsEye; // both in the room's axes
varying vec4 image;
void main() {
    vec4 centre = gl_ModelViewMatrix * vec4(gl_Vertex.xyz, 1.0);
    vec2 corner = gl_MultiTexCoord0.xy;
    gl_Position = gl_ProjectionMatrix * (centre + vec4(corner * gl_MultiTexCoord0.z, 0.0, 0.0));
    // The camera only turns and shifts the room: its transpose turns back.
    mat3 toRoom = transpose(mat3(gl_ModelViewMatrix));
    disk = toRoom * vec3(corner, 0.0);
    towardsEye = toRoom * vec3(0.0, 0.0, 1.0);
    image = images[int(gl_MultiTexCoord0.w)];
    gl_FrontColor = gl_Color;
}
)";

// The quadric's vertex (slice i, stack j) is (sin b sin a, sin b cos a, cos b)
// with a = 2 pi i / slices, b = pi j / stacks, and texture coordinates
// (1 - i / slices, 1 - j / stacks). Stack j is a strip of quads from
// (i, j + 1), (i, j) to (i + 1, j + 1), (i + 1, j), each split along its
// diagonal from (i, j + 1) to (i + 1, j); the stacks are drawn from j = 0,
// the quads from i = 0.
const char* const fragmentSource = R"(#version 120
uniform sampler2D atlas;
uniform vec2 atlasSize;
uniform vec2 sliceTrig[SLICES + 1]; // sin a, cos a as the quadric rounds them
uniform vec2 stackTrig[STACKS + 1]; // sin b, cos b
varying vec3 disk;
varying vec3 towardsEye;
varying vec4 image;
const float pi = 3.14159265358979;
const float slices = float(SLICES), stacks = float(STACKS);
// Under the outline's edge pixels, shaded from their centres, the ray misses
// the sphere: the faces either side of the outline, this far round, give the
// texels, as the rasteriser extends the quadric's edge faces.
const float rimDepth2 = 0.03;

vec3 corner(float i, float j) {
    vec2 a = sliceTrig[int(i)], b = stackTrig[int(j)];
    return vec3(b.x * a.x, b.x * a.y, b.y);
}

// The face of the quadric around p, a point of the unit sphere: the texel it
// shows where the ray through `origin` crosses it, and its place in the
// quadric's drawing order.
vec4 faceTexel(vec3 origin, vec3 p, out float order) {
    float a = p.x == 0.0 && p.y == 0.0 ? 0.0 : atan(p.x, p.y);
    float i = clamp(floor((a < 0.0 ? a + 2.0 * pi : a) / (2.0 * pi) * slices), 0.0, slices - 1.0);
    float j = clamp(floor(acos(clamp(p.z, -1.0, 1.0)) / pi * stacks), 0.0, stacks - 1.0);
    order = j * slices + i;
    // An empty image leaves the texture incomplete: the quadric shows white.
    if (image.z < 1.0) return vec4(1.0);
    vec3 p00 = corner(i, j), p10 = corner(i + 1.0, j);
    vec3 p01 = corner(i, j + 1.0), p11 = corner(i + 1.0, j + 1.0);
    vec3 normal = cross(p11 - p00, p01 - p10);
    vec3 q = origin + towardsEye * (dot(normal, p01 - origin) / dot(normal, towardsEye));
    // Which half of the quad: the pole's stacks have only one.
    vec3 diagonal = p10 - p01;
    bool lower = j == stacks - 1.0 ||
                 (j > 0.0 && dot(cross(diagonal, q - p01), normal) *
                                     dot(cross(diagonal, p00 - p01), normal) > 0.0);
    vec3 e1 = diagonal, e2 = lower ? p00 - p01 : p11 - p01, v = q - p01;
    float d11 = dot(e1, e1), d12 = dot(e1, e2), d22 = dot(e2, e2);
    float v1 = dot(v, e1), v2 = dot(v, e2), det = d11 * d22 - d12 * d12;
    float w1 = (d22 * v1 - d12 * v2) / det, w2 = (d11 * v2 - d12 * v1) / det;
    vec2 st = vec2(1.0 - i / slices, 1.0 - (j + 1.0) / stacks) +
              w1 * vec2(-1.0 / slices, 1.0 / stacks) +
              w2 * (lower ? vec2(0.0, 1.0 / stacks) : vec2(-1.0 / slices, 0.0));
    // Nearest filtering with the edges clamped, within the image's cell.
    vec2 texel = clamp(floor(st * image.zw), vec2(0.0), image.zw - 1.0);
    return texture2D(atlas, (image.xy + texel + 0.5) / atlasSize);
}

void main() {
    float d2 = dot(disk, disk);
    vec3 rim = d2 > 1.0 ? disk * inversesqrt(d2) : disk;
    vec3 depth = towardsEye * sqrt(max(1.0 - d2, rimDepth2));
    float nearOrder, farOrder;
    vec4 near = faceTexel(disk, normalize(rim + depth), nearOrder) * gl_Color;
    vec4 far = faceTexel(disk, normalize(rim - depth), farOrder) * gl_Color;
    vec4 under = nearOrder < farOrder ? near : far;
    vec4 over = nearOrder < farOrder ? far : near;
    // One fragment that the frame's alpha blending blends as the two faces,
    // the later over the earlier.
    float alpha = 1.0 - (1.0 - under.a) * (1.0 - over.a);
    vec3 rgb = over.rgb * over.a + under.rgb * under.a * (1.0 - over.a);
    gl_FragColor = alpha > 0.0 ? vec4(rgb / alpha, alpha) : vec4(0.0);
}
)";

// Writes the C++ constants into the GLSL text, so that array sizes there cannot drift from the
// tables filled here: SLICES + 1 becomes 32 + 1. The replacement is blind to word limits, so no
// other GLSL name may contain one of these.
std::string withConstants(std::string source) {
    const std::pair<const char*, int> constants[] = {
        {"MAX_IMAGES", ShadedSpheres::maxImages},
        {"SLICES", sphereSlices},
        {"STACKS", sphereStacks},
    };
    for (const auto& [name, value] : constants)
        for (size_t at; (at = source.find(name)) != std::string::npos;)
            source.replace(at, std::string(name).size(), std::to_string(value));
    return source;
}

// (sin, cos) of n + 1 angles from 0 to `span`, rounded to float from double
// as the quadric does.
std::vector<sf::Glsl::Vec2> trigTable(int n, double span) {
    std::vector<sf::Glsl::Vec2> table;
    // One entry more than there are faces: the shader's last face reads its far corner at index n.
    for (int k = 0; k <= n; ++k) {
        const double angle = span * k / n;
        table.emplace_back(static_cast<float>(std::sin(angle)),
                           static_cast<float>(std::cos(angle)));
    }
    return table;
}

} // namespace

bool ShadedSpheres::available() {
    if (state_ == Shader::Untried) {
        // Set before trying, so that a failure is remembered and later calls do not compile again.
        state_ = Shader::Missing;
        if (sf::Shader::isAvailable() &&
            shader_.loadFromMemory(withConstants(vertexSource), withConstants(fragmentSource))) {
            auto slices = trigTable(sphereSlices, 2 * pi);
            slices.back() = slices.front(); // the quadric closes the circle exactly
            auto stacks = trigTable(sphereStacks, pi);
            // The float of sin(pi) is not quite 0. With an exact 0 all slices share one pole
            // point, and the shader picks the half of the quad that still has an area there.
            stacks.front().x = stacks.back().x = 0; // and meets at the poles
            shader_.setUniformArray("sliceTrig", slices.data(), slices.size());
            shader_.setUniformArray("stackTrig", stacks.data(), stacks.size());
            // The sampler follows whichever texture is bound when drawing, hence the bind of
            // atlas_ in draw.
            shader_.setUniform("atlas", sf::Shader::CurrentTexture);
            state_ = Shader::Ready;
        }
    }
    return state_ == Shader::Ready;
}

void ShadedSpheres::setImages(const sf::Texture& atlas, const std::vector<sf::IntRect>& images) {
    // Cleared first and set last, so that after a refused call ready() is false and draw does
    // nothing, rather than using the former atlas with the wrong cells.
    atlas_ = nullptr;
    if (!available() || images.empty() || images.size() > maxImages) return;
    std::vector<sf::Glsl::Vec4> cells;
    for (const sf::IntRect& r : images)
        cells.emplace_back(static_cast<float>(r.left), static_cast<float>(r.top),
                           static_cast<float>(r.width), static_cast<float>(r.height));
    shader_.setUniformArray("images", cells.data(), cells.size());
    shader_.setUniform("atlasSize", sf::Glsl::Vec2(atlas.getSize()));
    atlas_ = &atlas;
}

void ShadedSpheres::draw(const std::vector<Sphere>& spheres) {
    if (spheres.empty() || !ready()) return;
    GLfloat projection[16];
    GLint viewport[4];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Clip space is 2 units wide, hence the half: a scale of 1 on a viewport of 800 pixels gives
    // 400 pixels per unit. The larger axis is taken so that the tolerance holds on both. This fits
    // a parallel projection, where depth does not change the size; the shader's single towardsEye
    // supposes the same.
    const double pixelsPerUnit =
        std::max(std::abs(projection[0]) * viewport[2], std::abs(projection[5]) * viewport[3]) /
        2.0;
    vertices_.clear();
    indices_.clear();
    for (const Sphere& s : spheres) {
        const Outline& outline = outlineOf(sidesFor(s.radius * pixelsPerUnit));
        // The cached indices start at 0 for each polygon. After a first sphere of 8 corners, the
        // next one's triangle 0 1 7 becomes 8 9 15.
        const auto first = static_cast<std::uint32_t>(vertices_.size());
        for (size_t k = 0; k < outline.corners.size(); k += 2)
            vertices_.push_back({s.centre.x, s.centre.y, s.centre.z, outline.corners[k],
                                 outline.corners[k + 1], s.radius, static_cast<float>(s.image)});
        for (std::uint32_t corner : outline.triangles)
            indices_.push_back(first + corner);
    }

    // The library's own drawing after this one finds its arrays as it left them.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY); // the current colour, as the quadric has
    glDisableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(Vertex), &vertices_.front().x);
    // Reads dx, dy, radius and image as one four-float coordinate, so these fields of Vertex must
    // stay adjacent and in this order.
    glTexCoordPointer(4, GL_FLOAT, sizeof(Vertex), &vertices_.front().dx);
    sf::Texture::bind(atlas_);
    sf::Shader::bind(&shader_);
    // The arrays are read from this program's memory during the call, so the vectors may be
    // refilled afterwards.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT,
                   indices_.data());
    sf::Shader::bind(nullptr);
    sf::Texture::bind(nullptr);
    glPopClientAttrib();
}
