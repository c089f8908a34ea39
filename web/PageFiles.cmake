# The page's files, which the service worker keeps: those it fetches on installing, and those
# fetched the first time they are asked for (the files' module, and the large icons, which a
# browser asks for only when the page is installed as an app). Read by web/CMakeLists.txt and by
# cmake/ServiceWorker.cmake.
set(PAGE_FILES index.html page.js wechselschalter.js wechselschalter.wasm manifest.webmanifest wechselschalter.png)
set(LATER_FILES wechselschalter-files.js wechselschalter-files.wasm icon-128.png icon-256.png)
