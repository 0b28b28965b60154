#pragma once

class Application;
class Portal;
class QQmlApplicationEngine;
struct UiDependencies;

// Prepares the engine (root context, import paths, icon) and loads the layout's main document. When the
// document cannot be created, the event loop ends with -1 once it runs.
void initView(QQmlApplicationEngine& engine, Application& application, UiDependencies& dependencies,
              Portal* portal);
