import {ifAllowed, onGesture} from './gesture.js';

const gravity = 9.80665;

/** From m/s² along the device's own axes to g along those of a picture turned by `degrees`. */
export function inPictureAxes({x, y, z}, degrees) {
  const cos = Math.round(Math.cos(degrees * Math.PI / 180));
  const sin = Math.round(Math.sin(degrees * Math.PI / 180));
  return {x: (x * cos - y * sin) / gravity, y: (x * sin + y * cos) / gravity, z: z / gravity};
}

export function watchTilt(onReading) {
  // iOS, which alone has `standalone`, reports gravity's pull where the standard has its opposite.
  const sign = 'standalone' in navigator ? -1 : 1;
  addEventListener('devicemotion', ({accelerationIncludingGravity: reading}) => {
    if (typeof reading?.x !== 'number') return;  // How a device says that it has no sensor.
    const standard = {x: sign * reading.x, y: sign * reading.y, z: sign * reading.z};
    onReading(inPictureAxes(standard, window.orientation ?? screen.orientation.angle));
  });

  let answer;
  onGesture(async () => {
    answer ??= await ifAllowed(() => DeviceMotionEvent.requestPermission());
  });
}
