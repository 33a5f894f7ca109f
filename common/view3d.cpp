/*
 * Draws a 3D room, its walls, a cube and textured spheres, with fixed-function OpenGL and GLU.
 * setUpRoomGL prepares a window's context and compiles the unit sphere there, so it must run for a
 * new room window before its first frame. begin3DFrame then clears the window and places the
 * camera, and the drawing functions build on that modelview matrix. Spheres go through
 * shadedSpheres when that is chosen and ready, and otherwise through the shared quadric.
 */
#include "common/view3d.h"
#include "common/ui.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <iterator>

GLUquadric* quadratic = nullptr;

namespace {

constexpr double orthoHalf = 1.7; // half the room's view, mirrored in x
// Signed distances from the eye: the view reaches from 10 in front of it to 100 behind.
constexpr double orthoNear = 10, orthoFar = -100;
constexpr GLfloat wallAlpha = 0.4f, cubeAlpha = 0.5f;
// Passed as they stand; GL clamps them to full intensity.
constexpr GLfloat full = 255;

struct QuadricOwner {
    ~QuadricOwner() {
        if (quadratic) gluDeleteQuadric(quadratic);
    }
} quadricOwner;

// A unit sphere compiled from the quadric in the current room window's
// context; a re-created window has a new context, so it is built again.
GLuint sphereList = 0;
// A preference only: spheresShaded also asks whether the shaded path is ready.
SphereMesh sphereMesh = SphereMesh::Shaded;
FrameClears frameClears = FrameClears::One;
ShadedSpheres shadedSpheres;

// Needs the quadric made and the room's context current. The radius is 1 and no texture is bound
// inside, so one list serves spheres of any size and picture. When no list can be had, sphereList
// stays 0 and drawQuadricSphere calls gluSphere directly.
void buildSphereList() {
    if (sphereList) glDeleteLists(sphereList, 1);
    sphereList = glGenLists(1);
    if (!sphereList) return;
    glNewList(sphereList, GL_COMPILE);
    gluSphere(quadratic, 1, sphereSlices, sphereStacks);
    glEndList();
}

void drawQuadricSphere(const Sphere& s) {
    if (!quadratic || !s.texture) return;
    glPushMatrix();
    sf::Texture::bind(s.texture);
    glTranslatef(s.centre.x, s.centre.y, s.centre.z);
    if (sphereList) {
        // Acts on the vertices before the translation does, so the centre is not scaled: centre 2
        // and radius 0.5 put the edge at 2.5.
        glScalef(s.radius, s.radius, s.radius);
        glCallList(sphereList);
    } else {
        gluSphere(quadratic, s.radius, sphereSlices, sphereStacks);
    }
    sf::Texture::bind(nullptr);
    glPopMatrix();
}

// A colour and four corners in order around the edge; drawFaces pairs corner i with texture corner
// i, laying the whole picture once on a textured face.
struct Face {
    GLfloat r, g, b;
    GLfloat v[4][3];
};

void drawFaces(const Face* faces, std::size_t count, GLfloat alpha, bool textured) {
    static const GLfloat corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    glBegin(GL_QUADS);
    for (std::size_t f = 0; f < count; ++f) {
        glColor4f(faces[f].r, faces[f].g, faces[f].b, alpha);
        for (int i = 0; i < 4; ++i) {
            if (textured) glTexCoord2fv(corners[i]);
            glVertex3fv(faces[f].v[i]);
        }
    }
    glEnd();
}

const Face walls[] = {
    {full, full, 0, {{-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}, {-1, -1, 1}}}, // left, x = -1
    {0, full, full, {{1, 1, 1}, {1, -1, 1}, {-1, -1, 1}, {-1, 1, 1}}},     // back, z = 1
    {0, full, 0, {{-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}}},    // floor, y = -1
};

const Face cubeFaces[] = {
    {full, 0, 0, {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}},        // y = 1
    {0, full, 0, {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}},        // x = 1
    {0, 0, full, {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}},    // y = -1
    {full, full, 0, {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}}}, // x = -1
    {0, full, full, {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}}, // z = -1
    {full, 0, full, {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}},     // z = 1
};

void makeQuadric() {
    if (quadratic) return;
    quadratic = gluNewQuadric();
    gluQuadricNormals(quadratic, GLU_SMOOTH);
    gluQuadricTexture(quadratic, GL_TRUE);
    gluQuadricDrawStyle(quadratic, GLU_FILL);
}

} // namespace

void setUpRoomGL(sf::RenderWindow& window) {
    window.setVerticalSyncEnabled(true);
    if (window.setActive(true)) {
        glEnable(GL_TEXTURE_2D);
        glShadeModel(GL_SMOOTH);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glMatrixMode(GL_PROJECTION);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        const GLfloat border[] = {1, 1, 1, 1};
        glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
        glClearDepth(1.f);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_COLOR_MATERIAL);
        // glOrtho multiplies the current matrix, so a repeated set-up without this would stack
        // projections.
        glLoadIdentity();
        // Left and right swapped: the x axis is mirrored.
        glOrtho(orthoHalf, -orthoHalf, -orthoHalf, orthoHalf, orthoNear, orthoFar);
    }
    makeQuadric();
    if (window.setActive(true)) {
        // Leaves the modelview matrix selected, so later pushes and scales do not touch the
        // projection.
        glMatrixMode(GL_MODELVIEW);
        buildSphereList();
    }
}

void init3D() {
    makeQuadric();
    resetCamera();
}

void drawMur(float sx, float sy) {
    glPushMatrix();
    glScalef(sx, sy, sx);
    // Called after the scale, so the pan is scaled too: x 1, panX 0.5 and sx 2 end at 3.
    glTranslatef(panX, panY, 0);
    drawFaces(walls, std::size(walls), wallAlpha, true);
    glPopMatrix();
}

void drawCube(float a, float b, float c) {
    glPushMatrix();
    glScalef(b, c, b);
    // The offset a counts in units of b: with a 2, b 0.5 and no pan, the cube spans x 0.5 to 1.5.
    glTranslatef(a + panX, panY, 0);
    drawFaces(cubeFaces, std::size(cubeFaces), cubeAlpha, false);
    glPopMatrix();
}

bool spheresShaded() {
    return sphereMesh == SphereMesh::Shaded && shadedSpheres.ready();
}

void drawSpheres(const std::vector<Sphere>& spheres) {
    if (spheresShaded()) {
        shadedSpheres.draw(spheres);
        return;
    }
    for (const Sphere& s : spheres)
        drawQuadricSphere(s);
}

void setSphereImages(const sf::Texture& atlas, const std::vector<sf::IntRect>& images) {
    shadedSpheres.setImages(atlas, images);
}

void setSphereMesh(SphereMesh mesh) {
    sphereMesh = mesh;
}

void setFrameClears(FrameClears clears) {
    frameClears = clears;
}

void begin3DFrame(sf::RenderWindow& window) {
    // Nothing draws with the depth test (the library's saved states turn it
    // off), so the depth buffer is never read: clearing its four samples a
    // pixel cost a quarter of an empty frame.
    if (frameClears == FrameClears::Former) {
        window.clear(backgroundColour);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    window.clear(roomColour);
    glMatrixMode(GL_MODELVIEW);
    // gluLookAt multiplies the current matrix, so the camera must start from the identity.
    glLoadIdentity();
    gluLookAt(-eyeAcross, eyeHeight, eyeDepth, 0, 0, 0, 0, 1, 0);
    glColor4f(full, full, 0, 1);
    if (quadratic) gluQuadricDrawStyle(quadratic, GLU_FILL);
}

void drawWalls(const sf::Texture& grid) {
    sf::Texture::bind(&grid);
    drawMur(viewScaleX, viewScaleY);
    // Unbound so that what is drawn next without a texture does not pick up the grid.
    sf::Texture::bind(nullptr);
}
