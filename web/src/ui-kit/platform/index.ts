export { OsDetector } from './os-detector';
export type { DetectedOs } from './os-detector';
