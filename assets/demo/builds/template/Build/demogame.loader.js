// The engine's loader: creates the engine instance of a web build.
// createEngineInstance(canvas, config, onProgress) loads config.frameworkUrl as a
// script, fetches config.dataUrl and config.codeUrl (a WebAssembly module),
// reports progress from 0 to 1 and resolves with the instance before the game's
// first frame runs.
function createEngineInstance(canvas, config, onProgress) {
  function progress(value) {
    if (typeof onProgress === "function") { onProgress(value); }
  }
  function fetchBytes(url) {
    return fetch(url).then(function (response) {
      if (!response.ok) { throw new Error(url + ": HTTP " + response.status); }
      return response.arrayBuffer();
    });
  }
  function loadScript(url) {
    return new Promise(function (resolve, reject) {
      var script = document.createElement("script");
      script.src = url;
      script.onload = resolve;
      script.onerror = function () { reject(new Error("Cannot load " + url)); };
      document.body.appendChild(script);
    });
  }

  progress(0);
  return loadScript(config.frameworkUrl)
    .then(function () {
      progress(0.3);
      return Promise.all([fetchBytes(config.dataUrl), fetchBytes(config.codeUrl)]);
    })
    .then(function (files) {
      progress(0.7);
      return WebAssembly.instantiate(files[1]).then(function (code) {
        return EngineFramework.create(canvas, config, files[0], code.instance);
      });
    })
    .then(function (game) {
      progress(1);
      var instance = {
        SendMessage: function (objectName, methodName, value) {
          game.sendMessage(objectName, methodName, value);
        },
        SetFullscreen: function (fullscreen) { game.setFullscreen(fullscreen ? 1 : 0); },
        Quit: function () { return game.quit(); }
      };
      setTimeout(game.start, 0);
      return instance;
    });
}
