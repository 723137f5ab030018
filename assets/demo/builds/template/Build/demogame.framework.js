// The demo game: its data file names the game and its colour. It paints both on the
// canvas, tells the hub it is ready and pings it, shows the hub's answer to the ping,
// and offers a close button that asks the hub to close the game. Messages go through
// the hub page's send helper, when there is one.
var EngineFramework = {
  create: function (canvas, config, data, code) {
    var game = JSON.parse(new TextDecoder().decode(data));
    var status = "Waiting for the hub";
    var button = { width: 120, height: 40, margin: 12 };

    function tellHub(command, values) {
      if (typeof send === "function") {
        send("message", { command: command, values: values });
      }
    }
    function buttonRect() {
      return { x: canvas.width - button.width - button.margin, y: button.margin,
               width: button.width, height: button.height };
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
      context.fillText(game.name, canvas.width / 2, canvas.height / 2);
      context.font = "16px sans-serif";
      context.fillText(status, canvas.width / 2, canvas.height / 2 + 40);
      var rect = buttonRect();
      context.fillStyle = "rgba(0, 0, 0, 0.5)";
      context.fillRect(rect.x, rect.y, rect.width, rect.height);
      context.fillStyle = "#ffffff";
      context.fillText("Close", rect.x + rect.width / 2, rect.y + rect.height / 2);
    }
    function onClick(event) {
      var bounds = canvas.getBoundingClientRect();
      var scaleX = bounds.width > 0 ? canvas.width / bounds.width : 1;
      var scaleY = bounds.height > 0 ? canvas.height / bounds.height : 1;
      var x = (event.clientX - bounds.left) * scaleX;
      var y = (event.clientY - bounds.top) * scaleY;
      var rect = buttonRect();
      if (x >= rect.x && x <= rect.x + rect.width && y >= rect.y && y <= rect.y + rect.height) {
        tellHub("CloseGame", "null");
      }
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
        if (command === "Ping" || command === "11") {
          status = "Hub answered the ping: " + text.substring(separator + 1);
          draw();
        }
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
