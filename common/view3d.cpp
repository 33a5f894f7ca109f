#include "common/view3d.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <SFML/Window/Mouse.hpp>

float Theta = 0;
float Phi = 0;
float rxquad = 0, ryquad = 0, rzquad = 0;
float oldX = 0, oldY = 0;
float tx = 0, ty = 0;
float w3WxScale = 1, w3HyScale = 1;
GLUquadric* quadratic = nullptr;

namespace {
struct QuadricOwner {
    ~QuadricOwner() {
        if (quadratic) gluDeleteQuadric(quadratic);
    }
} quadricOwner;
} // namespace

void init3D() {
    w3WxScale = w3HyScale = 1;
    if (win3D.isOpen()) {
        win3D.setVerticalSyncEnabled(true);
        if (win3D.setActive(true)) {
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
            glLoadIdentity();
            glOrtho(1.7, -1.7, -1.7, 1.7, 10, -100);
            glMatrixMode(GL_MODELVIEW);
        }
        const sf::Vector2i m = sf::Mouse::getPosition(win3D);
        oldX = static_cast<float>(m.x);
        oldY = static_cast<float>(m.y);
    }
    if (!quadratic) {
        quadratic = gluNewQuadric();
        gluQuadricNormals(quadratic, GLU_SMOOTH);
        gluQuadricTexture(quadratic, GL_TRUE);
        gluQuadricDrawStyle(quadratic, GLU_FILL);
    }
    Theta = defTheta;
    Phi = defPhi;
    rxquad = 0.6087614f;
    ryquad = -0.6494480f;
    rzquad = 0.7933533f;
}
