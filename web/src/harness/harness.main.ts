// The entry of the "harness" build configuration only: at "/kit" the UI kit's
// test page, at "/presentation" the stage presentation on a tournament of the
// engine, else the engine's bare page. The product build never includes it.
import { startEngineHarness } from '../engine/harness/start-engine-harness';

if (location.pathname.startsWith('/kit')) {
    void import('../ui-kit/demo/harness/start-kit-harness').then(({ startKitHarness }) => startKitHarness());
} else if (location.pathname.startsWith('/presentation')) {
    void import('../ui-kit/demo/harness/presentation/start-presentation-harness').then(({ startPresentationHarness }) =>
        startPresentationHarness(),
    );
} else {
    startEngineHarness();
}
