// The demo game: its data file names the game and its colour. It paints both on the
// canvas, tells the hub it is ready and pings it, and offers a row of buttons that
// exercise the bridge: save a value, load it back, ask for a rewarded ad and an
// interstitial, and close. The hub's last answer to each is shown. Messages go
// through the hub page's send helper, when there is one.
var EngineFramework = {
  create: function (canvas, config, data, code) {
    var game = JSON.parse(new TextDecoder().decode(data));
    var status = "Waiting for the hub";
    var answers = {};
    var saves = 0;
    var buttons = [
      { label: "Save", act: function () {
          saves += 1;
          tellHub("SaveValue", JSON.stringify({ key: "demo_value", value: "saved " + saves }));
          answers.Save = "asked to save \"saved " + saves + "\"";
        } },
      { label: "Load", act: function () {
          tellHub("LoadSavableValue", JSON.stringify({ key: "demo_value", value: "nothing saved" }));
        } },
      { label: "Rewarded", act: function () { tellHub("ShowRewardedAd", "null"); } },
      { label: "Interstitial", act: function () { tellHub("ShowInterstitialAd", "null"); } },
      { label: "Close", act: function () { tellHub("CloseGame", "null"); } }
    ];
    var shown = ["Ping", "Save", "LoadSavableValue", "ShowRewardedAd", "ShowInterstitialAd"];
    var numbered = { "1": "SystemInitialize", "2": "CloseGame", "3": "SaveValue", "4": "LoadSavableValue",
                     "5": "ShowInterstitialAd", "6": "ShowRewardedAd", "11": "Ping" };

    function tellHub(command, values) {
      if (typeof send === "function") {
        send("message", { command: command, values: values });
      }
    }
    // The buttons share the bottom of the canvas, one row, equal widths.
    function buttonRect(index) {
      var margin = 8;
      var width = (canvas.width - margin * (buttons.length + 1)) / buttons.length;
      var height = Math.max(36, Math.min(56, canvas.height / 10));
      return { x: margin + index * (width + margin), y: canvas.height - height - margin,
               width: width, height: height };
    }
    function fitCanvas() {
      if (canvas.clientWidth > 0 && canvas.clientHeight > 0) {
        canvas.width = canvas.clientWidth;
        canvas.height = canvas.clientHeight;
      }
    }
    function draw() {
      var context = canvas.getContext && canvas.getContext("2d");
      if (!context) { return; }
      context.fillStyle = game.color;
      context.fillRect(0, 0, canvas.width, canvas.height);
      context.fillStyle = "#ffffff";
      context.textAlign = "center";
      context.textBaseline = "middle";
      context.font = "bold 32px sans-serif";
      context.fillText(game.name, canvas.width / 2, canvas.height * 0.25);
      context.font = "16px sans-serif";
      context.fillText(status, canvas.width / 2, canvas.height * 0.25 + 40);
      var line = canvas.height * 0.25 + 72;
      shown.forEach(function (name) {
        if (answers[name] !== undefined) {
          context.fillText(name + ": " + answers[name], canvas.width / 2, line);
          line += 24;
        }
      });
      // One size for every label, the largest up to 14 px at which the longest fits.
      var labelSize = 14;
      var room = buttonRect(0).width - 6;
      for (; labelSize > 8; labelSize--) {
        context.font = "bold " + labelSize + "px sans-serif";
        if (buttons.every(function (entry) { return context.measureText(entry.label).width <= room; })) { break; }
      }
      buttons.forEach(function (entry, index) {
        var rect = buttonRect(index);
        context.fillStyle = "rgba(0, 0, 0, 0.5)";
        context.fillRect(rect.x, rect.y, rect.width, rect.height);
        context.fillStyle = "#ffffff";
        context.font = "bold " + labelSize + "px sans-serif";
        context.fillText(entry.label, rect.x + rect.width / 2, rect.y + rect.height / 2);
      });
    }
    function onClick(event) {
      var bounds = canvas.getBoundingClientRect();
      var scaleX = bounds.width > 0 ? canvas.width / bounds.width : 1;
      var scaleY = bounds.height > 0 ? canvas.height / bounds.height : 1;
      var x = (event.clientX - bounds.left) * scaleX;
      var y = (event.clientY - bounds.top) * scaleY;
      buttons.forEach(function (entry, index) {
        var rect = buttonRect(index);
        if (x >= rect.x && x <= rect.x + rect.width && y >= rect.y && y <= rect.y + rect.height) {
          entry.act();
          draw();
        }
      });
    }

    return {
      start: function () {
        fitCanvas();
        window.addEventListener("resize", function () { fitCanvas(); draw(); });
        canvas.addEventListener("click", onClick);
        draw();
        console.log(game.name + " started: " + config.productName + " " + config.productVersion);
        tellHub("SystemInitialize", "null");
        tellHub("Ping", "null");
      },
      // The hub's texts are "COMMAND;VALUES", the command by name or number (Ping is 11).
      sendMessage: function (objectName, methodName, value) {
        if (objectName !== "QuorvaneSDK" || methodName !== "OnReceiveFromHub") { return; }
        var text = String(value);
        var separator = text.indexOf(";");
        var command = separator < 0 ? text : text.substring(0, separator);
        var values = separator < 0 ? "" : text.substring(separator + 1);
        command = numbered[command] || command;
        if (command === "Ping") {
          status = "Hub answered the ping: " + values;
        }
        answers[command] = values;
        draw();
        console.log("From hub: " + text);
      },
      setFullscreen: function (fullscreen) {
        if (fullscreen && canvas.requestFullscreen) {
          canvas.requestFullscreen().catch(function () {});
        } else if (!fullscreen && document.fullscreenElement && document.exitFullscreen) {
          document.exitFullscreen().catch(function () {});
        }
      },
      quit: function () { return Promise.resolve(); }
    };
  }
};
