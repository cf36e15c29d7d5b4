#pragma once
// The script surface of the Zupp title's scene components and its prize wheel.
void registerZuppComponentBindings();
