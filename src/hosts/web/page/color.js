export const cssColor = rgb => `#${rgb.toString(16).padStart(6, '0')}`;
